#!/usr/bin/env bash
# Builds the game (release preset) and writes a gallery of headless screenshots of every screen and popup
# into build/release/gallery/, one script per screen from tests/integration/scripts/, then lists the files.
#
#   scripts/screenshots.sh                  build with the release preset, gallery in build/release/gallery
#   scripts/screenshots.sh --build-dir DIR  use (and build) an existing build folder instead
#
# A script's header lines give its starting point: "# clock: YYYY-MM-DDTHH:MM:SS" starts the virtual
# clock, "# save: FILE HEX" writes a save file with these bytes before the start, "# flags: ..." adds
# program flags.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

build=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir)
            build="$2"
            shift 2
            ;;
        *)
            echo "usage: scripts/screenshots.sh [--build-dir DIR]" >&2
            exit 2
            ;;
    esac
done

if [ -z "$build" ]; then
    cmake --preset release >/dev/null
    build=build/release
fi
cmake --build "$build" --target lumaro resources
build=$(cd "$build" && pwd)
game="$build/bin/lumaro"
gallery="$build/gallery"
scripts="$root/tests/integration/scripts"

rm -rf "$gallery"
mkdir -p "$gallery"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the bytes of a hexadecimal text into a file.
write_hex() {
    local hex="$2"
    if ! [[ "$hex" =~ ^([0-9a-fA-F]{2})+$ ]]; then
        echo "screenshots: $3: not hexadecimal bytes: $hex" >&2
        exit 2
    fi
    local escaped=""
    for ((i = 0; i < ${#hex}; i += 2)); do
        escaped+="\\x${hex:i:2}"
    done
    printf '%b' "$escaped" >"$1"
}

failed=0
for script in "$scripts"/*.script; do
    name=$(basename "$script" .script)
    run="$work/$name"
    mkdir -p "$run/data"
    clock=$(sed -n 's/^# clock: *//p' "$script" | head -n 1)
    flags=$(sed -n 's/^# flags: *//p' "$script" | head -n 1)
    while read -r file hex; do
        [ -n "$file" ] && write_hex "$run/data/$file" "$hex" "$name"
    done < <(sed -n 's/^# save: *//p' "$script")

    args=(--headless --data-dir "$run/data" --resources "$build/resources" --script "$script")
    [ -n "$clock" ] && args+=(--clock "$clock")
    # shellcheck disable=SC2206 # the flags are words on purpose
    [ -n "$flags" ] && args+=($flags)
    if ! (cd "$run" && "$game" "${args[@]}" >"$run/stdout.txt" 2>"$run/stderr.txt"); then
        echo "screenshots: $name failed:" >&2
        grep -v '^\[lumaro\]' "$run/stderr.txt" >&2 || true
        failed=1
    fi
    if grep -q '^\[asset\] missing:' "$run/stderr.txt"; then
        echo "screenshots: $name misses assets:" >&2
        grep '^\[asset\] missing:' "$run/stderr.txt" >&2
    fi
    find "$run" -maxdepth 1 -name '*.png' -exec mv {} "$gallery/" \;
done

echo "Gallery in $gallery:"
ls -1 "$gallery"
exit $failed
