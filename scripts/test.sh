#!/usr/bin/env bash
# Installs what is missing, configures, checks that the include lines point down the layers and that each target's
# file-local names are its own, builds, and runs
# every test program whole (not the benchmarks, not each test alone: ctest -L single runs those).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
source "$root/scripts/phase.sh"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
phase "include direction" "$root/scripts/check-include-direction.py"
phase "unit names" "$root/scripts/check-unit-names.py" "$build"
phase build cmake --build "$build" --parallel "$(nproc)"
cd "$build"
# The road shards spend their time waiting on the client's real-time frames, a few seconds of processor time in
# minutes, so more of them run at once than there are cores.
phase tests ctest --output-on-failure --label-exclude '^(bench|single)$' --parallel "$(( $(nproc) * 8 ))" --timeout 300
