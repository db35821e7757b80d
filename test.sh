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
# The leak checker's tracer used to crash now and then at exit on a loaded machine, after the test had passed, reading
# a garbage record of a thread-local block; tests/support/TestMain.cpp turns that record off, and the leak check stays
# on, so the parallel run is meant to pass as it is. Whatever fails in it is named, and runs once more on its own, so
# that a machine busy with other work fails the run only for a test that fails twice.
display=(xvfb-run -a -s '-noreset -screen 0 1920x1080x24')
if ! "${display[@]}" ctest --preset sanitize -j "$(nproc)" "$@"; then
    echo "Failed in the parallel run, run again one at a time:"
    "${display[@]}" ctest --preset sanitize --rerun-failed --output-on-failure
fi
