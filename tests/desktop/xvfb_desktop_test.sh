#!/usr/bin/env bash
# The installed program under a real X server: installs the build into a
# temporary prefix, starts its own Xvfb on a free private display (no TCP,
# an xauth cookie of its own), starts bin/pathwick as a user would, waits for
# the main window to map with its caption, adds a router through the menu
# bar's keyboard navigation, opens its console by double-clicking the router
# through the window system, types a command and checks that sim.ini (in the
# per-user data folder of an installed program) holds its effect; then opens
# the IP overview and checks that the console is not under it. A screenshot
# of the screen is left in the build folder.
#
# usage: xvfb_desktop_test.sh BUILD_DIR [PREFIX]
# With PREFIX (for instance /usr once the Debian package is installed) the
# program installed there is tried instead of a fresh install of the build.
set -euo pipefail

build="$(cd "$1" && pwd)"
installed="${2:-}"
for tool in Xvfb xauth xdotool xwininfo xwd; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/pathwick-xvfb.XXXXXX")"
xvfb_pid=""
program_pid=""
cleanup() {
    # Runs on every exit: nothing here may end it early.
    set +e
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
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
display=""
# Displays another server holds (lock file or socket) are passed over; a
# start that fails all the same (a race) moves on to the next number.
# -noreset: by default the server resets when its last client leaves (here the
# readiness probe) and refuses connections meanwhile; a program connecting
# then fails to open the display and Qt aborts it.
for n in $(seq $((100 + RANDOM % 400)) 600); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    xauth -f "$XAUTHORITY" add ":$n" . "$cookie"
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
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

# --- the program, as a user starts it ----------------------------------------
export HOME="$work/home" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
QT_QPA_PLATFORM=xcb "$prefix/bin/pathwick" >"$work/pathwick.log" 2>&1 &
program_pid=$!

caption_word="欢迎使用QOV路由模拟软件"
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

# "    添加设备" is the second menu title; its first item adds router A.
# No window manager runs: the program is given the keyboard directly.
xdotool windowfocus "$main"
sleep 0.3
xdotool key alt
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Down
sleep 0.5
xdotool key Return
sleep 0.5

# Router A's image lies at (48, 40) on the canvas below the menu bar; its left
# 40 pixels carry no port. The menu bar is about 20 pixels high.
consoles_before="$(xdotool search --onlyvisible --classname pathwick | wc -l)"
xdotool mousemove --window "$main" 68 78 click --repeat 2 --delay 80 1
console=""
for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --classname pathwick 2>/dev/null); do
        case "$(xdotool getwindowname "$w")" in
            ROA*) console="$w" ;;
        esac
    done
    [ -n "$console" ] && break
    sleep 0.1
done
[ -n "$console" ] || fail "double-clicking router A opened no console ($consoles_before windows before)"

xdotool windowfocus "$console"
sleep 0.3
for line in enable "" "conf t" "hostname R1"; do
    [ -n "$line" ] && xdotool type --delay 20 "$line"
    xdotool key Return
    sleep 0.2
done
wait_for 50 grep -q '^hostname:=R1' "$data/sim.ini" ||
    fail "sim.ini does not hold the hostname typed: $(grep -a hostname "$data/sim.ini" || true)"

# "    显示IP地址", the fifth menu title, shows the overview: the console moves
# beside it, and both lie whole on the screen.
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
# Left, top, right and bottom edges of a window on the root window.
edges() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, x + w, y + h}'
}
read -r ox1 oy1 ox2 oy2 < <(edges "$overview")
read -r cx1 cy1 cx2 cy2 < <(edges "$console")
if [ "$cx1" -lt "$ox2" ] && [ "$ox1" -lt "$cx2" ] && [ "$cy1" -lt "$oy2" ] && [ "$oy1" -lt "$cy2" ]; then
    fail "the console ($cx1,$cy1 $cx2,$cy2) lies under the overview ($ox1,$oy1 $ox2,$oy2)"
fi
for edge in "$ox1" "$oy1" "$cx1" "$cy1"; do [ "$edge" -ge 0 ] || fail "a window starts off the screen"; done
[ "$ox2" -le 1024 ] && [ "$cx2" -le 1024 ] && [ "$oy2" -le 768 ] && [ "$cy2" -le 768 ] ||
    fail "a window ends off the screen: overview $ox2,$oy2, console $cx2,$cy2"

xwd -root -silent >"$build/xvfb_desktop_test.xwd"
echo "ok: $display, main window $main, console $console; screenshot $build/xvfb_desktop_test.xwd"
