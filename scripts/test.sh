#!/usr/bin/env bash
# Installs what is missing, builds the given preset (default: debug) and runs the whole test suite.
# The arm64 and armhf presets build for those ARM processors and run the tests under user-mode emulation.
# A second argument `core` builds and runs only the rules, cards, state and host suites, without their long
# exhaustive runs and soaks and the tests that build the video poker coach's tables of every draw (under
# emulation they take minutes each): what CI runs on ARM within its time.
# `quick` builds everything and runs every test but the exhaustive enumerations of hands and draws and the
# frame-by-frame comparison at a phone's size (minutes under the sanitizers, pure computation or the same
# drawing code as at 480 x 800): what CI runs under the sanitizers, after the debug run has run them all.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
suites=${2:-all}
core_tests=(
    cards_test cards_exhaustive_test state_tests host_tests table_tests frame_logic_tests
    blackjack_tests baccarat_tests roulette_tests videopoker_tests slot_tests bonus_rules_tests lobby_rules_tests
    time32_tests
)
long_runs='Soak\.|Exhaustive|DrawOdds\.|CoachHoldAdvice\.|RouletteBall\.EveryStartEndsInTheDrawnPocket'
enumerations='Exhaustive|DrawOdds\.|TrackedFrames\..*1080x1920'
case "$preset" in
    arm64 | armhf) scripts/install-deps.sh "$preset" ;;
    *) scripts/install-deps.sh ;;
esac
cmake --preset "$preset" >/dev/null
case "$suites" in
    all)
        cmake --build --preset "$preset"
        ctest --preset "$preset" -j "$(nproc)"
        ;;
    quick)
        cmake --build --preset "$preset"
        ctest --preset "$preset" -j "$(nproc)" -E "$enumerations"
        ;;
    core)
        # time32_tests exists in 32-bit builds only.
        known=$(cmake --build --preset "$preset" --target help)
        targets=()
        for t in "${core_tests[@]}"; do
            if grep -q "^$t:" <<<"$known"; then
                targets+=("$t")
            fi
        done
        cmake --build --preset "$preset" --target "${targets[@]}"
        ctest --preset "$preset" -j "$(nproc)" -L "^($(IFS='|' && echo "${targets[*]}"))\$" -E "$long_runs"
        ;;
    *)
        echo "usage: scripts/test.sh [PRESET] [all|quick|core]" >&2
        exit 2
        ;;
esac
