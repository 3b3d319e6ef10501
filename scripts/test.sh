#!/usr/bin/env bash
# Installs what is missing, checks the core's layering and the format, builds
# everything with warnings as errors and runs every test: the core, lab-script
# and desktop tests (offscreen, and the installed program under Xvfb), builds
# the Debian package and tries it on this machine, runs the core tests again
# under the address and undefined-behaviour sanitizers, and gives each fuzz
# target a short run, so that an input that crashes at once is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

scripts/check-layers.sh
scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATHWICK_WERROR=ON
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
scripts/check-package.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPATHWICK_SANITIZE=ON -DPATHWICK_GUI=OFF -DPATHWICK_BENCH=OFF -DPATHWICK_WERROR=ON
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

FUZZ_SEED=1 scripts/fuzz.sh 15
