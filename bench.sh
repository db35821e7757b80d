#!/usr/bin/env bash
# Measures the release build and prints one "name value" line for each figure.
set -euo pipefail
cd "$(dirname "$0")"

./run.sh --build-only >&2
build/release/bin/vision-bench build/release/share/skarn/assets/cards
