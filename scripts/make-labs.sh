#!/usr/bin/env bash
# Builds the exercise lab files with the lab runner: each lab-sources/NAME.lab
# places the devices, cables them, configures what the exercise starts from
# (router interfaces and routing, the hosts' addresses, the router's image)
# through the consoles and saves the lab as NAME.
#   scripts/make-labs.sh RUNNER [OUTDIR]     (OUTDIR defaults to labs/)
set -euo pipefail
runner=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${2:-$here/../labs}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for script in "$here"/../lab-sources/*.lab; do
    name=$(basename "$script" .lab)
    run="$work/$name"
    mkdir -p "$run/program"
    (cd "$run" && "$runner" --dir program "$script" >/dev/null)
    cp "$run/$name" "$out/$name"
done
