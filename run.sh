#!/usr/bin/env bash
# Builds the game and opens it. Options go to the game; --build-only stops after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
(cd "$root" && { [[ -f build/release/build.ninja ]] || cmake --preset release; } && cmake --build --preset release)
[[ ${1:-} != --build-only ]] || exit 0

exec "$root/build/release/bin/skarn" "$@"
