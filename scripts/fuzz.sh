#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 60) on a copy of its seed
# corpus, as many targets at once as there are cores. Whatever a run finds
# (crash-*, timeout-*, oom-* inputs) is left in build-fuzz/findings/TARGET and
# the script fails.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Targets: store lab walk datagram console keys script (all by default).
# A longer run keeps its grown corpus in build-fuzz/corpus/TARGET between runs.
# FUZZ_SEED fixes libFuzzer's random seed (the test script's short run uses
# one, so that it tries the same inputs each time); unset, every run differs.
# FUZZ_BUILD names a build folder configured with PATHWICK_FUZZ=ON to use as
# it is (the test script's sanitizer tree); by default build-fuzz is
# configured for fast fuzzing (optimised, no desktop, no benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(store lab walk datagram console keys script)

build="${FUZZ_BUILD:-build-fuzz}"
if [ -z "${FUZZ_BUILD:-}" ]; then
    scripts/install-deps.sh
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATHWICK_FUZZ=ON \
        -DPATHWICK_GUI=OFF -DPATHWICK_BENCH=OFF >/dev/null
fi
fuzz_targets=()
for target in "${targets[@]}"; do fuzz_targets+=("${target}_fuzz"); done
cmake --build "$build" -j"$(nproc)" --target "${fuzz_targets[@]}"

# A small quarantine and no fill of new blocks: a target allocates and frees
# much per input, and the defaults make it page-fault bound; every check stays.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:max_malloc_fill_size=0}"

# One target's run: its findings and log stay in the build folder.
fuzz_one() {
    local target="$1" corpus="$build/corpus/$1" findings="$build/findings/$1"
    mkdir -p "$corpus" "$findings"
    cp -n fuzz/corpus/"$target"/* "$corpus"/
    "$build"/fuzz/"${target}_fuzz" -max_total_time="$seconds" -seed="${FUZZ_SEED:-0}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" >"$build/$target.log" 2>&1
}

# Each target runs single-threaded: as many at once as there are cores.
parallel="$(nproc)"
failed=()
declare -A running=()
report() {
    local target="$1" status="$2"
    echo "== $target: ${seconds} s"
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
        tail -n 40 "$build/$target.log"
    fi
    grep -E 'DONE +cov|stat::number_of_executed_units' "$build/$target.log" || true
}
wait_for_one() {
    local pid status=0
    wait -n -p pid "${!running[@]}" || status=$?
    report "${running[$pid]}" "$status"
    unset "running[$pid]"
}
for target in "${targets[@]}"; do
    [ "${#running[@]}" -lt "$parallel" ] || wait_for_one
    fuzz_one "$target" &
    running[$!]="$target"
done
while [ "${#running[@]}" -gt 0 ]; do wait_for_one; done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found inputs that fail: ${failed[*]} (see $build/findings/)" >&2
    exit 1
fi
