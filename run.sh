#!/usr/bin/env bash
# Builds the game and opens it, with the sandbox as its server. Options go to the game; --build-only stops after the
# build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bin=$root/build/release/bin
sandbox_port=8184

"$root/tools/install-packages.sh"
(cd "$root" && { [[ -f build/release/build.ninja ]] || cmake --preset release; } && cmake --build --preset release)
[[ ${1:-} != --build-only ]] || exit 0

sandbox_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$sandbox_port") 2>/dev/null; }

needs_sandbox() {
    local option
    for option; do
        case $option in --server | --server=* | -h | --help | -v | --version) return 1 ;; esac
    done
    ! sandbox_answers
}

needs_sandbox "$@" || exec "$bin/skarn" "$@"

# Whatever this script starts ends with it.
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
"$bin/skarn-sandbox" --port "$sandbox_port" &
until sandbox_answers; do
    kill -0 $! 2>/dev/null || { echo "The sandbox did not start." >&2; exit 1; }
    sleep 0.05
done
"$bin/skarn" "$@" &
wait $!
