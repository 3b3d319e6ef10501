#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 60) on a copy of its seed
# corpus. Whatever a run finds (crash-*, timeout-*, oom-* inputs) is left in
# build-fuzz/findings/TARGET and the script fails.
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
# The homework target writes sim.txt for real: in memory it costs a tenth.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    cp -n fuzz/corpus/"$target"/* "$corpus"/
    echo "== $target: ${seconds} s"
    if ! "$build"/fuzz/"${target}_fuzz" -max_total_time="$seconds" -seed="${FUZZ_SEED:-0}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" >"$build/$target.log" 2>&1; then
        failed+=("$target")
        tail -n 40 "$build/$target.log"
    fi
    grep -E 'DONE +cov|stat::number_of_executed_units' "$build/$target.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found inputs that fail: ${failed[*]} (see $build/findings/)" >&2
    exit 1
fi
