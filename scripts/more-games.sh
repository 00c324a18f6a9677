#!/usr/bin/env bash
# Serves the sample more-games catalogue on the loopback address and plays the game against it headless,
# then does the same against a hostile server, a server that never answers and no server at all. Every run
# is checked; screenshots, dumps and host logs land in the output folder.
#
#   scripts/more-games.sh                   build with the release preset, output in build/release/more-games
#   scripts/more-games.sh --build-dir DIR   use (and build) an existing build folder instead
#   scripts/more-games.sh --no-build        do not build (the build folder must be complete)
#   scripts/more-games.sh --window          play the good run in a window instead (no checks)
set -euo pipefail
cd "$(dirname "$0")/.."

build=""
compile=1
window=0
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir)
            build="$2"
            shift 2
            ;;
        --no-build)
            compile=0
            shift
            ;;
        --window)
            window=1
            shift
            ;;
        *)
            echo "usage: scripts/more-games.sh [--build-dir DIR] [--no-build] [--window]" >&2
            exit 2
            ;;
    esac
done
if [ -z "$build" ]; then
    build=build/release
    [ "$compile" = 1 ] && cmake --preset release >/dev/null
fi
if [ "$compile" = 1 ]; then
    cmake --build "$build" --target lumaro lumaro-serve resources sample_catalogue
fi
build=$(cd "$build" && pwd)
game="$build/bin/lumaro"
# A build for another processor runs its programs through the emulator it was configured with.
emulator=()
read -r -a emulator < <(sed -n 's/^LUMARO_EMULATOR:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null) || true
out="$build/more-games"
rm -rf "$out"
mkdir -p "$out"

servers=()
stop_servers() {
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_servers EXIT

# Starts lumaro-serve on a folder with extra flags and sets $base to its address.
serve() {
    local name="$1"
    shift
    "${emulator[@]}" "$build/bin/lumaro-serve" "$@" >"$out/$name-server.txt" 2>"$out/$name-server.log" &
    servers+=($!)
    for _ in $(seq 1 100); do
        base=$(head -n 1 "$out/$name-server.txt" 2>/dev/null || true)
        [ -n "$base" ] && return 0
        sleep 0.05
    done
    echo "more-games: lumaro-serve did not start" >&2
    exit 1
}

failed=0
fail() {
    echo "more-games: $*" >&2
    failed=1
}

# Runs the game headless: run NAME DATA-DIR SCRIPT-TEXT [FLAGS...]
run() {
    local name="$1" data="$2" script="$3"
    shift 3
    printf '%s\n' "$script" >"$out/$name.script"
    if ! "${emulator[@]}" "$game" --headless --data-dir "$data" --resources "$build/resources" --clock 2026-03-15T10:00:00 \
        --host-log "$out/$name-host.jsonl" --script "$out/$name.script" "$@" \
        >"$out/$name-stdout.txt" 2>"$out/$name-stderr.txt"; then
        fail "$name: the game failed:"
        grep -v '^\[lumaro\]' "$out/$name-stderr.txt" >&2 || true
    fi
}

serve sample "$build/sample_catalogue"
good="$base"

if [ "$window" = 1 ]; then
    exec "${emulator[@]}" "$game" --data-dir "$out/window-data" --resources "$build/resources" --catalogue "$good"
fi

# 1. The first launch of the day: the bonus wheel, then the more-games screen (rate 100 in the sample), Start
#    to the title.
data="$out/good-data"
run good-first "$data" "wait 1.5
expect-scene BonusLayer
tap 394 210
wait 0.5
tap 240 50
wait 0.5
expect-scene MoreLayer
dump $out/good-first-more.json
tap 350 70
wait 0.5
expect-scene TitleLayer" --catalogue "$good"

# 2. The same day again: the logo leads to the screen; an icon opens its store page; Start, then the title's
#    more-games button opens it again.
run good-again "$data" "wait 1.5
expect-scene MoreLayer
dump $out/good-again-more.json
screenshot $out/rows.png
tap 50 478
wait 0.3
tap 350 70
wait 0.5
expect-scene TitleLayer
tap 300 140
wait 0.5
expect-scene MoreLayer
back
wait 0.5
expect-scene TitleLayer" --catalogue "$good"
# The dump writes one array element a line: "icons", "[", then the first id.
first_icon=$(grep -A2 '"icons"' "$out/good-again-more.json" | sed -n '3s/[^"]*"\([^"]*\)".*/\1/p')
if ! grep -q "\"name\":\"doGameCall\".*\"args\":\[\"$first_icon\"\]" "$out/good-again-host.jsonl"; then
    fail "good-again: no doGameCall with $first_icon, the first icon"
fi
grep -q '"name":"doBannerAdOff"' "$out/good-again-host.jsonl" || fail "good-again: the banner was not hidden"

# 3. Both layouts with installed marks, the host's settings sent by hand.
for layout in rows:0 columns:1; do
    name=${layout%%:*}
    run "marks-$name" "$data" "host NativeInstallPackage com.velstra.poker
host NativeInstallPackage COM.VELSTRA.CHESS
host NativeInstallPackage com.velstra.golf
host NativeMoreSet AOS_PACKAGE webp KR com.velstra.lumaro velstra ${layout##*:} 0
wait 1.5
expect-scene MoreLayer
dump $out/marks-$name.json
screenshot $out/marks-$name.png" --catalogue "$good"
done

# 4. A hostile server: path tricks in the picture names, members of the wrong type, a redirect to a file
#    address, a picture it does not have and one that is no picture. The screen is never shown and nothing is
#    written outside the data folder.
hostile="$out/hostile-catalogue"
mkdir -p "$hostile/moregame/img"
cp "$build/sample_catalogue/moregame/main.json" "$hostile/moregame/"
cat >"$hostile/moregame/casino.json" <<'JSON'
{
  "DENY_APPID": 17,
  "RATE": "100",
  "BG_IMG_URL_ROW": "@BASE@/moregame/img/..\\..\\..\\lumaroMoney",
  "GOTIT_IMG_URL": "@BASE@/moregame/img/lumaroMoney.dat",
  "ICONBACK_IMG_URL": "@BASE@/moregame/redirect",
  "MORE_IMG_URL": "@BASE@/moregame/missing",
  "START_IMG_URL": ["@BASE@/moregame/img/start"],
  "X_IMG_URL": "file:///etc/hostname#",
  "PACKAGE": {"AOS_PACKAGE": "com.evil.one", "IMG_URL": "@BASE@/moregame/img/one"}
}
JSON
printf 'not a picture' >"$hostile/moregame/img/lumaroMoney.dat.webp"
serve hostile "$hostile" --redirect /moregame/redirect.webp=file:///etc/passwd
sandbox="$out/hostile-sandbox"
mkdir -p "$sandbox"
run hostile-first "$sandbox/data" "wait 1.5
tap 394 210
wait 0.5
tap 240 50
wait 0.5
expect-scene TitleLayer" --catalogue "$base"
money_before=$(od -An -tx1 "$sandbox/data/lumaroMoney.dat")
run hostile-again "$sandbox/data" "wait 2
expect-scene TitleLayer
tap 300 140
wait 0.5
expect-scene TitleLayer
dump $out/hostile.json" --catalogue "$base"
[ "$(ls -A "$sandbox")" = "data" ] || fail "hostile: files beside the data folder: $(ls -A "$sandbox")"
[ "$(od -An -tx1 "$sandbox/data/lumaroMoney.dat")" = "$money_before" ] || fail "hostile: the balance file changed"
grep -q '"name":"doHomepageCall"' "$out/hostile-again-host.jsonl" ||
    fail "hostile: the more-games button did not fall back to the maker's page"
if grep -q '"ready" : true' "$out/hostile.json"; then
    fail "hostile: the catalogue became ready"
fi

# 5. A server that never answers: the launch does not wait for it.
serve slow "$build/sample_catalogue" --stall /moregame/main.json
run slow "$out/slow-data" "wait 1.5
expect-scene BonusLayer" --catalogue "$base"
run none "$out/none-data" "wait 1.5
expect-scene BonusLayer"
for name in slow none; do
    echo "more-games: $name server: $(grep -o 'launch to first drawn frame: [0-9.]* ms' "$out/$name-stderr.txt")"
done

echo "more-games: output in $out"
ls -1 "$out"/*.png
exit $failed
