#!/usr/bin/env bash
# Installs what is missing, checks the core's layering and the format, builds
# everything with warnings as errors and runs every test: the core, lab-script
# and desktop tests (offscreen, and the installed program under Xvfb), builds
# the Debian package and tries it on this machine, then builds one clang tree
# with the address and undefined-behaviour sanitizers that holds both the
# tests (run again under the sanitizers) and the fuzz targets, and gives each
# fuzz target a short run, so that an input that crashes at once is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
# Where the time goes, for whoever makes this script faster.
phase() { echo "== test.sh: $1 at $SECONDS s"; }
# A tree built here for the first time compiles the core in batches, which
# is quicker once; a tree that exists keeps how it was set up, so that a
# developer's rebuild of one file stays one file.
fresh() { [ -f "$1/CMakeCache.txt" ] || echo "-DPATHWICK_UNITY=ON"; }

scripts/check-layers.sh
scripts/check-keys.sh
scripts/check-format.sh
phase "installed and checked"

# Optimised as shipped, without debug information: it is the larger part of
# the compile time, and the sanitizer tree below points at lines.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
    -DPATHWICK_WERROR=ON $(fresh build)
cmake --build build -j"$jobs"
phase "main tree built"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
phase "main tree tested"
scripts/check-package.sh build
phase "package checked"

# -O1 with line tables only: the sanitized tests run several times faster
# than at -O0 and still point at the line of a fault.
CC=clang CXX=clang++ cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" \
    -DPATHWICK_SANITIZE=ON -DPATHWICK_FUZZ=ON -DPATHWICK_GUI=OFF -DPATHWICK_BENCH=OFF $(fresh build-check)
cmake --build build-check -j"$jobs"
phase "sanitizer tree built"
(cd build-check && ctest --output-on-failure -j"$jobs")
phase "sanitizer tree tested"

FUZZ_SEED=1 FUZZ_BUILD=build-check scripts/fuzz.sh 15
phase "fuzzed"
