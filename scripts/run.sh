#!/usr/bin/env bash
# Installs what is missing, builds Pathwick and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A first build compiles the core in batches, which is quicker once; a
# build folder that exists keeps how it was set up.
unity=""
[ -f build/CMakeCache.txt ] || unity="-DPATHWICK_UNITY=ON"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $unity
# Only the desktop program and what it needs (its target brings the exercise
# labs beside it and the hand-in's copy program): a first start does not wait
# for the tests and benchmarks.
cmake --build build -j"$(nproc)" --target pathwick
exec build/src/gui/pathwick
