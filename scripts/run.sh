#!/usr/bin/env bash
# Installs what is missing, builds and starts the client from the build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
if [ -x "$build/GameClient/QMClient" ]; then
    exec "$build/GameClient/QMClient" "$@"
fi
echo "run.sh: the client program is not built yet; the libraries and tests are ($build)"
