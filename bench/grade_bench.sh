#!/usr/bin/env bash
# Whole-process timing of grading mode: submissions of the largest exercise
# lab (route3b, the standard access list) graded with its grading script, as
# a teacher runs it after a lesson: with the CSV only, and with the workbook
# and the page besides.
#   bench/grade_bench.sh [RUNNER] [RUNS] [COUNT]
# RUNNER defaults to build/src/cli/pathwick-lab, RUNS to 5, COUNT (the
# submissions) to 40; `bench/grade_bench.sh "" 5 4000` grades a whole year's
# classes at once. Prints each run's wall-clock time and peak resident memory,
# the median and the fastest of each kind and what the two reports add. Peak
# memory of a run of COUNT against one of COUNT / 10 shows whether memory
# stays flat as the folder grows: only the grades themselves should add.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runner=$(realpath "${1:-$here/build/src/cli/pathwick-lab}")
runs=${2:-5}
count=${3:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp -r "$here/labs" labs
mkdir program kinds subs tenth

# Four kinds of submission: solved, a list that denies too much, a list on
# the wrong port, and nothing done. Each is made by typing, as a student does.
solve() {  # NAME, then the lines typed on router C's console
    local name=$1
    shift
    {
        printf '%s\n' "menu N3 labs/route3b" "dblclick ROC" "line enable" "line" "line conf t"
        for line in "$@"; do printf 'line %s\n' "$line"; done
        printf '%s\n' "key Ctrl+Z" "wait 2000" "menu N4 kinds/$name"
    } > "$name.lab"
    "$runner" --dir program "$name.lab" > /dev/null
}
solve solved "access-list 1 deny 10.1.1.0 0.0.0.255" "access-list 1 permit any" \
    "interface s0/1" "ip access-group 1 in"
solve broad "access-list 1 deny any" "interface s0/1" "ip access-group 1 in"
solve wrongport "access-list 1 deny 10.1.1.0 0.0.0.255" "access-list 1 permit any" \
    "interface f0/0" "ip access-group 1 out"
solve nothing
kinds=(solved broad wrongport nothing)
for i in $(seq 1 "$count"); do
    name="Student$(printf '%02d' "$i")$((100 + i)).txt"
    cp "kinds/${kinds[$((i % 4))]}" "subs/$name"
    if [ $((i % 10)) = 0 ]; then ln "subs/$name" "tenth/$name"; fi
done

# One run: "MILLISECONDS PEAK_KB" of the runner's arguments.
timed() {
    local start ms
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o rss "$runner" --grade "$@" > out
    ms=$((($(date +%s%N) - start) / 1000000))
    echo "$ms $(cat rss)"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
least() { sort -n | head -1; }

# The kinds of run take turns, so that a busy moment of the machine falls on
# all alike.
: > csv.times
: > reports.times
: > tenth.times
for run in $(seq 1 "$runs"); do
    read -r ms kb < <(timed subs --csv grades.csv labs/route3b.grade)
    cp out grades.txt
    read -r reports_ms reports_kb < <(timed subs --csv grades.csv --xlsx grades.xlsx \
        --html grades.html labs/route3b.grade)
    read -r tenth_ms tenth_kb < <(timed tenth --csv tenth.csv labs/route3b.grade)
    echo "run $run: $ms ms ($kb kB), with --xlsx and --html $reports_ms ms ($reports_kb kB);" \
        "$((count / 10)) submissions $tenth_ms ms ($tenth_kb kB)"
    echo "$ms $kb" >> csv.times
    echo "$reports_ms $reports_kb" >> reports.times
    echo "$tenth_ms $tenth_kb" >> tenth.times
done
tail -1 grades.txt
ms=$(cut -d' ' -f1 csv.times | median)
best=$(cut -d' ' -f1 csv.times | least)
kb=$(cut -d' ' -f2 csv.times | median)
reports_ms=$(cut -d' ' -f1 reports.times | median)
tenth_kb=$(cut -d' ' -f2 tenth.times | median)
echo "$count submissions graded in $ms ms median, $best ms at best" \
    "($((ms * 1000 / count)) µs a submission)"
echo "with --xlsx and --html: $reports_ms ms median ($(((reports_ms - ms) * 100 / ms)) % more)"
echo "peak memory: $kb kB for $count submissions, $tenth_kb kB for $((count / 10))"
