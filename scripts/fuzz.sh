#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build-fuzz, QM_FUZZ=ON) and fuzzes one of them:
#   scripts/fuzz.sh <Target> [seconds] [libFuzzer options...]
#   scripts/fuzz.sh --build-only      builds all five targets and fuzzes none: CI's check that clang compiles them
# QM_BUILD_JOBS limits the build's parallel jobs (all cores by default; set it on a machine others share).
# New inputs go to build-fuzz/fuzz/found/<Target>/ beside the seed corpus, which is only read; a crash leaves its
# input in build-fuzz/fuzz/crashes/<Target>/ (add it to fuzz/corpus/<Target>/ once mended, so that it stays so).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage="usage: fuzz.sh TableLoadFuzz|ReceiveFramingFuzz|XPacketFuzz|RecordFuzz|SceneDispatchFuzz [seconds] [options]
       fuzz.sh --build-only"
target="${1:?$usage}"
build_only=false
if [ "$target" = --build-only ]; then
    [ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
    build_only=true
    target=fuzz
else
    seconds="${2:-300}"
    shift $(( $# > 1 ? 2 : 1 ))
fi
build="${QM_BUILD_DIR:-$root/build-fuzz}"
source "$root/scripts/phase.sh"
"$root/scripts/bootstrap.sh" fuzz
cmake -S "$root" -B "$build" -G Ninja -DQM_FUZZ=ON -DQM_FUZZ_COVERAGE=ON
phase "fuzz build" cmake --build "$build" --parallel "${QM_BUILD_JOBS:-$(nproc)}" --target "$target"
if $build_only; then
    exit 0
fi
found="$build/fuzz/found/$target"
crashes="$build/fuzz/crashes/$target"
mkdir -p "$found" "$crashes"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$crashes/" "$@" "$found" "$root/fuzz/corpus/$target"
