#!/usr/bin/env bash
# The installed program under a real X server: installs the build into a
# temporary prefix, starts its own Xvfb on a free private display (no TCP,
# an xauth cookie of its own), starts bin/pathwick as a user would, waits for
# the main window to map with its caption, adds a router and a host through
# the menu bar's keyboard navigation, opens their consoles by double-clicking
# them through the window system and checks that the two consoles, the two
# devices and the menu bar are all in sight; types a command and checks that
# sim.ini (in the per-user data folder of an installed program) holds its
# effect; then opens the IP overview and checks that the console is not under
# it. All this on the two classroom screens, 1024 x 768 and 1280 x 1024 (the
# typing and the overview on the first only; on the second, a ping's way on
# the canvas, the matrix window and the self-check window); a screenshot of
# each is left in the build folder (xvfb_desktop_test_*.xwd and .png).
#
# usage: xvfb_desktop_test.sh BUILD_DIR [PREFIX]
# With PREFIX (for instance /usr once the Debian package is installed) the
# program installed there is tried instead of a fresh install of the build.
# XVFB_SCREENS names the screens to try (default "1024x768 1280x1024").
set -euo pipefail

build="$(cd "$1" && pwd)"
installed="${2:-}"
for tool in Xvfb xauth xdotool xwininfo xwd xwdtopnm pnmtopng; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/pathwick-xvfb.XXXXXX")"
xvfb_pid=""
program_pid=""
# Ends the program and the X server this script started, if running.
stop_both() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=""
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
cleanup() {
    # Runs on every exit: nothing here may end it early.
    set +e
    stop_both
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/pathwick.log" ] && sed 's/^/pathwick: /' "$work/pathwick.log" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths="$1"
    shift
    for _ in $(seq "$tenths"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# --- the installed layout --------------------------------------------------
prefix="${installed:-$work/prefix}"
[ -n "$installed" ] || cmake --install "$build" --prefix "$prefix" >"$work/install.log"
for f in bin/pathwick bin/pathwick-lab share/pathwick/labs/router1a \
    share/applications/org.pathwick.Pathwick.desktop; do
    [ -e "$prefix/$f" ] || fail "cmake --install left out $f"
done

# --- a private X server ----------------------------------------------------
export XAUTHORITY="$work/xauthority"
: >"$XAUTHORITY"
cookie="$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"

# Starts Xvfb with a screen of $1 (WxH) on a free display and exports DISPLAY.
# Displays another server holds (lock file or socket) are passed over; a
# start that fails all the same (a race) moves on to the next number.
# -noreset: by default the server resets when its last client leaves (here the
# readiness probe) and refuses connections meanwhile; a program connecting
# then fails to open the display and Qt aborts it.
start_x() {
    local display=""
    for n in $(seq $((100 + RANDOM % 400)) 600); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        xauth -f "$XAUTHORITY" add ":$n" . "$cookie"
        Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" \
            >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        if wait_for 100 xwininfo -display ":$n" -root; then
            display=":$n"
            break
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    [ -n "$display" ] || fail "no X server could be started"
    export DISPLAY="$display"
}

# Left, top, right and bottom edges of a window on the root window.
edges() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, x + w, y + h}'
}

# True when the rectangles "x1 y1 x2 y2" $1 and $2 overlap.
overlap() {
    local a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    [ "${a[0]}" -lt "${b[2]}" ] && [ "${b[0]}" -lt "${a[2]}" ] &&
        [ "${a[1]}" -lt "${b[3]}" ] && [ "${b[1]}" -lt "${a[3]}" ]
}

# Chooses item $2 (1 = the first) of menu title $1 (1 = the first) through the
# menu bar's keyboard navigation. No window manager runs: the program is
# given the keyboard directly.
menu_item() {
    xdotool windowfocus "$main"
    sleep 0.3
    xdotool key alt
    sleep 0.3
    for _ in $(seq 2 "$1"); do xdotool key Right; done
    sleep 0.3
    for _ in $(seq "$2"); do xdotool key Down; done
    sleep 0.5
    xdotool key Return
    sleep 0.5
}

# Double-clicks the main window at $1,$2 and waits for a console whose
# caption starts with $3 to show; its window id goes to $console.
open_console() {
    xdotool mousemove --window "$main" "$1" "$2" click --repeat 2 --delay 80 1
    console=""
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --classname pathwick 2>/dev/null); do
            case "$(xdotool getwindowname "$w")" in
                "$3"*) console="$w" ;;
            esac
        done
        [ -n "$console" ] && return 0
        sleep 0.1
    done
    fail "double-clicking $3 opened no console"
}

# A screenshot of the whole screen, kept in the build folder as
# xvfb_desktop_test_NAME.xwd and .png.
shoot() {
    local shot="$build/xvfb_desktop_test_$1.xwd"
    xwd -root -silent >"$shot"
    xwdtopnm "$shot" 2>/dev/null | pnmtopng >"${shot%.xwd}.png" 2>/dev/null ||
        fail "the screenshot $shot could not be turned into a PNG"
}

caption_word="欢迎使用QOV路由模拟软件"
for size in ${XVFB_SCREENS:-1024x768 1280x1024}; do
    width="${size%x*}"
    height="${size#*x}"
    start_x "$size"

    # --- the program, as a user starts it --------------------------------------
    export HOME="$work/home-$size" XDG_DATA_HOME="$work/data-$size"
    mkdir -p "$HOME"
    QT_QPA_PLATFORM=xcb "$prefix/bin/pathwick" >"$work/pathwick.log" 2>&1 &
    program_pid=$!

    main=""
    for _ in $(seq 300); do
        main="$(xdotool search --onlyvisible --name "$caption_word" 2>/dev/null | head -1 || true)"
        [ -n "$main" ] && break
        kill -0 "$program_pid" 2>/dev/null || fail "pathwick ended before its window appeared"
        sleep 0.1
    done
    [ -n "$main" ] || fail "the main window did not map"
    xwininfo -id "$main" | grep -q "Map State: IsViewable" || fail "the main window is not viewable"
    expected_caption="$(printf '%69s' '')${caption_word}    "
    [ "$(xdotool getwindowname "$main")" = "$expected_caption" ] ||
        fail "caption is '$(xdotool getwindowname "$main")'"
    data="$XDG_DATA_HOME/pathwick"
    wait_for 50 test -f "$data/sim.ini" || fail "no sim.ini in the user's data folder $data"
    [ ! -e "$prefix/bin/sim.ini" ] || fail "the installed program wrote into its own folder"

    # "    添加设备" is the second menu title; its first item adds router A, its
    # third host A.
    menu_item 2 1
    menu_item 2 3

    # Router A's image lies at (48, 40) on the canvas below the menu bar; its
    # left 40 pixels carry no port. Host A's lies at (592, 104). The menu bar
    # is about 20 pixels high.
    read -r mx1 my1 _ _ < <(edges "$main")
    router_spot=(68 78)
    host_spot=(608 140)
    open_console "${router_spot[@]}" ROA
    router="$console"
    open_console "${host_spot[@]}" PCA
    host="$console"

    # Both consoles in sight, and what they belong to: neither covers the
    # other, a spot of either device, or the menu bar.
    router_edges="$(edges "$router")"
    host_edges="$(edges "$host")"
    ! overlap "$router_edges" "$host_edges" ||
        fail "$size: the router console ($router_edges) lies over the host console ($host_edges)"
    menus="$mx1 $my1 $((mx1 + 800)) $((my1 + 20))"
    for e in "$router_edges" "$host_edges"; do
        ! overlap "$e" "$menus" || fail "$size: a console ($e) lies over the menu bar ($menus)"
        for spot in "${router_spot[*]}" "${host_spot[*]}"; do
            read -r sx sy <<<"$spot"
            dot="$((mx1 + sx)) $((my1 + sy)) $((mx1 + sx + 1)) $((my1 + sy + 1))"
            ! overlap "$e" "$dot" || fail "$size: a console ($e) lies over the device at $dot"
        done
    done

    if [ "$size" = 1024x768 ]; then
        xdotool windowfocus "$router"
        sleep 0.3
        for line in enable "" "conf t" "hostname R1"; do
            [ -n "$line" ] && xdotool type --delay 20 "$line"
            xdotool key Return
            sleep 0.2
        done
        wait_for 50 grep -q '^hostname:=R1' "$data/sim.ini" ||
            fail "sim.ini does not hold the hostname typed: $(grep -a hostname "$data/sim.ini" || true)"

        # "    显示IP地址", the fifth menu title, shows the overview: the console
        # moves beside it, and both lie whole on the screen.
        xdotool windowfocus "$main"
        sleep 0.3
        xdotool key alt
        sleep 0.3
        xdotool key Right Right Right Right Return
        overview=""
        for _ in $(seq 50); do
            overview="$(xdotool search --onlyvisible --name "图中设备IP地址" 2>/dev/null | head -1 || true)"
            [ -n "$overview" ] && break
            sleep 0.1
        done
        [ -n "$overview" ] || fail "the IP overview did not open"
        sleep 0.5
        read -r ox1 oy1 ox2 oy2 < <(edges "$overview")
        read -r cx1 cy1 cx2 cy2 < <(edges "$router")
        ! overlap "$ox1 $oy1 $ox2 $oy2" "$cx1 $cy1 $cx2 $cy2" ||
            fail "the console ($cx1,$cy1 $cx2,$cy2) lies under the overview ($ox1,$oy1 $ox2,$oy2)"
        for edge in "$ox1" "$oy1" "$cx1" "$cy1"; do [ "$edge" -ge 0 ] || fail "a window starts off the screen"; done
        [ "$ox2" -le "$width" ] && [ "$cx2" -le "$width" ] && [ "$oy2" -le "$height" ] &&
            [ "$cy2" -le "$height" ] ||
            fail "a window ends off the screen: overview $ox2,$oy2, console $cx2,$cy2"
    fi

    shoot "$size"

    if [ "$size" = 1280x1024 ]; then
        # The 检查工具 menu: a ping typed at the host draws its way on the
        # canvas (host A has no address yet: it stops at once, marked red),
        # then the matrix (F8) and the self-check (F7) open from the menu's keys.
        xdotool windowfocus "$host"
        sleep 0.3
        for line in root pearl "ping 10.0.0.1"; do
            xdotool type --delay 20 "$line"
            xdotool key Return
            sleep 0.3
        done
        sleep 1
        shoot "${size}_way"
        for pair in "F8 连通矩阵 matrix" "F7 检查实验 selfcheck"; do
            read -r key title name <<<"$pair"
            xdotool windowfocus "$main"
            sleep 0.3
            xdotool key "$key"
            wait_for 50 xdotool search --onlyvisible --name "$title" ||
                fail "$key opened no window '$title'"
            sleep 0.5
            shoot "${size}_$name"
        done
    fi
    echo "ok: $size on $DISPLAY, main window at $(edges "$main"), router console at $router_edges, host console at $host_edges; screenshots in $build"
    stop_both
done
