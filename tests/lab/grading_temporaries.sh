#!/bin/sh
# A grading run leaves nothing in the temporary folder: not when it ends,
# with all three reports written, and not when it is killed with SIGKILL
# while it grades (the grading script waits hours of lab time for every
# file, so the run is killed after the first file's line, during the
# second file). TMPDIR is a folder of the test's own, empty before the run.
# Usage: grading_temporaries.sh RUNNER WORK LABS
set -eu
runner=$(realpath "$1")
work=$2
labs=$3
rm -rf "$work"
mkdir -p "$work/subs" "$work/tmp"
cd "$work"
cp "$labs/route3b" subs/Li23.txt
cp "$labs/route3b" subs/Wang7.txt
# The killed run grades a folder of many files, each a few seconds of lab
# time at most in a slow (sanitizer) build, so it is still grading when killed.
mkdir slow-subs
for n in 23 $(seq 30 60); do cp "$labs/route3b" "slow-subs/Li$n.txt"; done
printf 'not a lab\n' > subs/notes.doc
cp "$labs/route3b.grade" whole.grade
printf 'check ping PCA PCB yes\nwait 10000000\n' > slow.grade

left_behind() {  # WHEN
    if [ -n "$(ls -A tmp)" ]; then
        echo "$1, the temporary folder holds:"; ls -laR tmp
        exit 1
    fi
}

status=0
TMPDIR="$work/tmp" "$runner" --grade subs --csv grades.csv --xlsx grades.xlsx \
    --html grades.html whole.grade > out 2> err || status=$?
[ "$status" = 0 ] || { echo "the whole run failed ($status):"; cat out err; exit 1; }
grep -q '^3 files, 1 refused$' out || { echo "the whole run graded otherwise:"; cat out; exit 1; }
left_behind "after a whole run"

TMPDIR="$work/tmp" "$runner" --grade slow-subs --csv grades.csv slow.grade > out 2> err &
pid=$!
# Liveness only: the first file's line comes within a minute.
tries=0
until grep -q '^Li23.txt ' out; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2> /dev/null; then
        echo "no line for the first file:"; cat out err
        kill -9 "$pid" 2> /dev/null || true
        exit 1
    fi
    sleep 0.1
done
kill -9 "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 137 ] || { echo "the run ended by itself ($status) before it was killed"; exit 1; }
left_behind "after a run killed while grading"
echo "nothing left in the temporary folder"
