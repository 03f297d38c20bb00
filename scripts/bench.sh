#!/usr/bin/env bash
# Builds and runs the benchmarks (one program, bench/): scripts/bench.sh [benchmark options], for example
# --benchmark_filter=Camera. They are built with the tests and run only here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)" --target Benchmarks
"$build/bench/Benchmarks" "$@"
