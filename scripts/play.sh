#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a display exists, otherwise a
# short headless demonstration that writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lumaro
game=build/release/bin/lumaro
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$game" "$@"
fi
out=build/release/demo
rm -rf "$out"
mkdir -p "$out"
"$game" --headless --data-dir "$out/data" --script desktop/demo.script --screenshot "$out/last.png" "$@"
echo "No display: ran the headless demonstration. Screenshots:"
ls -1 "$out"/*.png
