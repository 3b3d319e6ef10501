#!/usr/bin/env bash
# Builds the exercise lab files with the lab runner: each scripts/labs/NAME.lab
# places the devices, cables them, configures what the exercise starts from and
# saves the lab as NAME. The hosts' starting addresses, which the runner cannot
# type yet, and the routers' image name are written into their store sections
# from NAME.presets ("SECTION key=value" per line).
#   scripts/make-labs.sh RUNNER [OUTDIR]     (OUTDIR defaults to labs/)
set -euo pipefail
runner=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${2:-$here/../labs}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for script in "$here"/labs/*.lab; do
    name=$(basename "$script" .lab)
    run="$work/$name"
    mkdir -p "$run/program"
    (cd "$run" && "$runner" --dir program "$script" >/dev/null)
    presets="$here/labs/$name.presets"
    if [ -f "$presets" ]; then
        while read -r section setting; do
            [ -z "$section" ] && continue
            grep -qx "\[$section\]" "$run/$name" || { echo "$name: no section $section" >&2; exit 1; }
            # Inserted right after the section's header: the first occurrence of a key wins.
            sed -i "/^\[$section\]\$/a $setting" "$run/$name"
        done < "$presets"
    fi
    cp "$run/$name" "$out/$name"
done
