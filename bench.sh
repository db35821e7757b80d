#!/usr/bin/env bash
# Measures the release build and prints one "name value" line for each figure.
set -euo pipefail
cd "$(dirname "$0")"

./run.sh --build-only >&2
cmake --build --preset release --target benchmarks >&2

build/release/bin/vision-bench build/release/share/skarn/assets/cards
# A process each, so that one's memory does not count for the next.
for bench in Battle SecondLaunch Tour ClientTour FiftyBattles; do
    xvfb-run -a -s '-noreset -screen 0 1280x720x24' build/release/bin/game-bench --gtest_filter="GameBench.$bench" \
        2>build/release/bench.log | grep -E '^[a-z0-9_]+ -?[0-9.]+$'
done
