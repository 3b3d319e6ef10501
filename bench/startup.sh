#!/usr/bin/env bash
# Start-up of the desktop program against a bare Qt 6 QMainWindow built the
# same way: time from exec to a mapped window, and resident memory once it
# shows (and the part of it not backed by files), under a private Xvfb. A
# second yardstick shows only the desktop's text at start, in its fonts: what
# drawing that Chinese costs any program. Also `pathwick-lab --version`
# against a C++ program that only prints. Medians of RUNS paired runs.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build}")
runs=${2:-11}
desktop="$build/src/gui/pathwick"
bare="$build/bench/pathwick_bare_window"
text="$build/bench/pathwick_text_window"
hello="$build/bench/pathwick_hello"
map_wait="$build/bench/pathwick_map_wait"
for f in "$desktop" "$bare" "$text" "$hello" "$map_wait" "$build/src/cli/pathwick-lab"; do
    [ -x "$f" ] || { echo "startup: $f is not built" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    set +e
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq $((100 + RANDOM % 400)) 600); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && { display=":$n"; break; }
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
done
[ -n "$display" ] || { echo "startup: no X server" >&2; exit 1; }
export DISPLAY="$display" QT_QPA_PLATFORM=xcb

# One start: milliseconds to the first mapped window of the process, then its
# resident and anonymous memory in kB. The map is awaited as an X event: a
# loop asking the server would take one of the cores the program starts on.
start_once() {
    mkdir -p "$work/dir"
    "$map_wait" "$@" 2>/dev/null
    rm -rf "$work/dir"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >"$work/desktop" ; : >"$work/bare" ; : >"$work/text"
for _ in $(seq "$runs"); do
    start_once "$desktop" --dir "$work/dir" >>"$work/desktop"
    start_once "$bare" >>"$work/bare"
    start_once "$text" >>"$work/text"
done
d_ms=$(cut -d' ' -f1 "$work/desktop" | median); b_ms=$(cut -d' ' -f1 "$work/bare" | median)
d_rss=$(cut -d' ' -f2 "$work/desktop" | median); b_rss=$(cut -d' ' -f2 "$work/bare" | median)
d_anon=$(cut -d' ' -f3 "$work/desktop" | median); b_anon=$(cut -d' ' -f3 "$work/bare" | median)
echo "mapped window: pathwick ${d_ms} ms, bare QMainWindow ${b_ms} ms ($(awk "BEGIN {printf \"%.2f\", $d_ms/$b_ms}")x)"
echo "memory:        pathwick ${d_rss} kB, bare QMainWindow ${b_rss} kB ($(awk "BEGIN {printf \"%.2f\", $d_rss/$b_rss}")x)"
echo "  of it anonymous: pathwick ${d_anon} kB, bare QMainWindow ${b_anon} kB ($(awk "BEGIN {printf \"%.2f\", $d_anon/$b_anon}")x)"
t_ms=$(cut -d' ' -f1 "$work/text" | median); t_rss=$(cut -d' ' -f2 "$work/text" | median)
echo "a bare window showing only the desktop's text: ${t_ms} ms ($(awk "BEGIN {printf \"%.2f\", $t_ms/$b_ms}")x bare), ${t_rss} kB ($(awk "BEGIN {printf \"%.2f\", $t_rss/$b_rss}")x bare)"

# Whole-process time of N starts, in microseconds per start.
per_start() {
    local t0
    t0=$(date +%s%N)
    for _ in $(seq 50); do "$@" >/dev/null; done
    echo $(( ($(date +%s%N) - t0) / 50000 ))
}
l_us=$(per_start "$build/src/cli/pathwick-lab" --version)
h_us=$(per_start "$hello")
echo "pathwick-lab --version: ${l_us} us, a plain C++ hello ${h_us} us ($(awk "BEGIN {printf \"%.2f\", $l_us/$h_us}")x)"
