#!/usr/bin/env bash
# Whole-process timing of grading mode: 40 submissions of the largest exercise
# lab (route3b, the standard access list) graded with its grading script, as
# a teacher runs it after a lesson: with the CSV only, and with the workbook
# and the page besides.
#   bench/grade_bench.sh [RUNNER] [RUNS]
# RUNNER defaults to build/src/cli/pathwick-lab, RUNS to 5; prints each run's
# wall-clock time, the fastest of each kind and what the two reports add.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runner=$(realpath "${1:-$here/build/src/cli/pathwick-lab}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp -r "$here/labs" labs
mkdir program kinds subs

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
for i in $(seq 1 40); do
    cp "kinds/${kinds[$((i % 4))]}" "subs/Student$(printf '%02d' "$i")$((100 + i)).txt"
done

# The two kinds of run take turns, so that a busy moment of the machine
# falls on both alike.
best=""
best_reports=""
for run in $(seq 1 "$runs"); do
    start=$(date +%s%N)
    "$runner" --grade subs --csv grades.csv labs/route3b.grade > grades.txt
    ms=$((($(date +%s%N) - start) / 1000000))
    start=$(date +%s%N)
    "$runner" --grade subs --csv grades.csv --xlsx grades.xlsx --html grades.html \
        labs/route3b.grade > /dev/null
    reports_ms=$((($(date +%s%N) - start) / 1000000))
    echo "run $run: $ms ms, with --xlsx and --html $reports_ms ms"
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    if [ -z "$best_reports" ] || [ "$reports_ms" -lt "$best_reports" ]; then
        best_reports=$reports_ms
    fi
done
tail -1 grades.txt
echo "40 submissions graded in $best ms at best ($((best / 40)) ms a submission)"
echo "with --xlsx and --html: $best_reports ms at best" \
    "($(((best_reports - best) * 100 / best)) % more)"
