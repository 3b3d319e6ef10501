#!/usr/bin/env bash
# Holds every #include in src/core against the layer table below: a folder may
# include its own headers and those of the folders its row names, nothing else.
# Arrows only run down, so a change low in the core never needs a change above
# it, and an interpreter never reaches into another one. The core includes no
# GUI toolkit. Exits non-zero and names each offending include.
#
# Layers, lowest first (docs/architecture.md draws them):
#   text < platform < store < templates < topology < routing < packet < console
#   < router | switch | host | classroom (side by side, no arrows between them) < app
#   grading sits on packet beside console: the checks read the store and walk,
#   they never drive a console.
set -euo pipefail
cd "$(dirname "$0")/.."
core="${1:-src/core}"

declare -A allowed=(
    [text]=""
    [platform]="text"
    [store]="text platform"
    [templates]="text platform store"
    [topology]="text platform store templates"
    [routing]="text platform store templates topology"
    [packet]="text platform store templates topology routing"
    [console]="text platform store templates topology routing packet"
    [grading]="text platform store templates topology routing packet"
    [router]="text platform store templates topology routing packet console"
    [switch]="text platform store templates topology routing packet console"
    [host]="text platform store templates topology routing packet console"
    [classroom]="text platform store templates topology routing packet console"
    [app]="text platform store templates topology routing packet console router switch host classroom"
)

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

while IFS= read -r file; do
    rel="${file#"$core"/}"
    folder="${rel%%/*}"
    if [ "$folder" = "$rel" ]; then
        continue  # files beside the folders (CMakeLists.txt)
    fi
    if [ -z "${allowed[$folder]+set}" ]; then
        fail "$file: folder '$folder' has no row in the layer table of scripts/check-layers.sh"
        continue
    fi
    lineno=0
    while IFS= read -r line; do
        lineno=$((lineno + 1))
        [[ "$line" =~ $include_pattern ]] || continue
        delimiter="${BASH_REMATCH[1]}"
        target="${BASH_REMATCH[2]}"
        closer='"'
        [ "$delimiter" = "<" ] && closer=">"
        where="$file:$lineno: #include $delimiter$target$closer"
        if [ "$delimiter" = "<" ]; then
            if [[ "$target" =~ ^Q[A-Za-z]*(/|$) ]]; then
                fail "$where: the core includes no GUI toolkit"
            fi
            continue
        fi
        to="${target%%/*}"
        if [ "$to" = "$target" ]; then
            fail "$where: name the header's folder (\"$folder/$target\")"
            continue
        fi
        [ "$to" = "$folder" ] && continue
        if [ -z "${allowed[$to]+set}" ]; then
            fail "$where: folder '$to' has no row in the layer table"
            continue
        fi
        if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
            fail "$where: $folder/ may not include $to/ (allowed: ${allowed[$folder]:-none})"
        fi
    done <"$file"
done < <(find "$core" -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' \) | sort)

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures include(s) break the layering" >&2
    exit 1
fi
echo "check-layers: every include in $core follows the layer table"
