#!/usr/bin/env bash
# Builds with the sanitizers and runs every check and test. Options go to ctest, e.g. -R Journey.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh

echo "Checking the formatting"
find src sandbox tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 -P "$(nproc)" -n 40 clang-format-16 --dry-run --Werror
echo "Checking the layering"
tools/check-layers.py

cmake --preset sanitize
cmake --build --preset sanitize
cmake --build --preset sanitize --target qmllint

# Without -noreset the server restarts whenever its last client leaves, and turns the next test away meanwhile.
# A failed test runs once more: on a loaded machine the leak checker's own tracer now and then crashes at exit, after
# the test has passed, and can do so twice while every core is busy. What still fails then runs once more on its own,
# on a quiet machine. A real fault fails every time.
display=(xvfb-run -a -s '-noreset -screen 0 1920x1080x24')
if ! "${display[@]}" ctest --preset sanitize -j "$(nproc)" --repeat until-pass:2 "$@"; then
    echo "Running the failed tests once more, one at a time"
    "${display[@]}" ctest --preset sanitize --rerun-failed --output-on-failure
fi
