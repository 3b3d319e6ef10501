#!/bin/sh
# A grading run killed with SIGKILL while it grades leaves the CSV of the
# previous run byte for byte: the new one is written beside it and renamed
# into place only when complete. The grading script waits hours of lab time
# for every file, so the run is still grading when it is killed: after the
# first file's line, during the second file.
# Usage: grading_kill_nine.sh RUNNER WORK LABS
set -eu
runner=$1
work=$2
labs=$3
rm -rf "$work"
mkdir -p "$work/subs"
cp "$labs/route3b" "$work/subs/Li23.txt"
cp "$labs/route3b" "$work/subs/Wang7.txt"
# Many files after the first, each a few seconds of lab time at most in a
# slow (sanitizer) build: the run is still grading when it is killed.
for n in $(seq 10 40); do cp "$labs/route3b" "$work/subs/Zhou$n.txt"; done
printf 'check ping PCA PCB yes\nwait 10000000\n' > "$work/slow.grade"
# The previous run's CSV, with bytes a rewrite would be unlikely to keep.
printf 'file,student,score,total,failed\r\nLi23.txt,Li,1,1,\r\n\346\235\216,,,,"a\nb"' \
    > "$work/grades.csv"
cp "$work/grades.csv" "$work/grades.before"

"$runner" --grade "$work/subs" --csv "$work/grades.csv" "$work/slow.grade" \
    > "$work/out" 2> "$work/err" &
pid=$!
# Liveness only: the first file's line comes within a minute.
tries=0
until grep -q '^Li23.txt ' "$work/out"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2> /dev/null; then
        echo "no line for the first file:"; cat "$work/out" "$work/err"
        kill -9 "$pid" 2> /dev/null || true
        exit 1
    fi
    sleep 0.1
done
kill -9 "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 137 ] || { echo "the run ended by itself ($status) before it was killed"; exit 1; }
if grep -q 'files, ' "$work/out"; then
    echo "the run finished before it was killed"; exit 1
fi
cmp "$work/grades.before" "$work/grades.csv" || { echo "the old CSV was changed"; exit 1; }
echo "killed while grading; the old CSV is whole"
