#!/usr/bin/env bash
# Installs what is missing, configures, checks that bootstrap.sh installs what the configure step found, that the
# include lines point down the layers and that each target's file-local names are its own, builds, and runs every
# test program whole (not the benchmarks, not each test alone: ctest -L single runs those).
#   scripts/test.sh [build|tests]     both by default; "build" stops before the tests, "tests" runs them only
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
source "$root/scripts/phase.sh"
step="$(qm_step "usage: test.sh [build|tests]" "${1:-}")"
if [ "$step" != tests ]; then
    "$root/scripts/bootstrap.sh"
    cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
    phase packages "$root/scripts/check-packages.py" --build "$build"
    phase "include direction" "$root/scripts/check-include-direction.py"
    # QM_UNIT_NAMES=later leaves the unit-name check to the caller (.ci/run runs it beside the sanitizer tests).
    if [ "${QM_UNIT_NAMES:-}" != later ]; then
        phase "unit names" "$root/scripts/check-unit-names.py" "$build"
    fi
    phase build cmake --build "$build" --parallel "$(nproc)"
fi
if [ "$step" != build ]; then
    cd "$build"
    phase tests ctest --output-on-failure --label-exclude '^(bench|single)$' --parallel "$(qm_test_jobs)" --timeout 300
fi
