#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test except the benchmarks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --label-exclude bench --parallel "$(nproc)" --timeout 300
