#!/usr/bin/env bash
# Builds the test programs of the spine (start-up, tables, records, transport), the platform, the heap and the
# roads with a sanitizer and runs each whole: "address" is AddressSanitizer with UndefinedBehaviorSanitizer (and
# LeakSanitizer at every exit, the shipped program's included), with every fuzz target over its corpus; "thread"
# is ThreadSanitizer over the spine, the heap and the roads. .ci/run runs "address".
#   scripts/sanitize.sh address|thread [build|tests]   both by default; "build" only builds, "tests" only runs
# QM_FUZZ_COVERAGE=OFF builds the address build without the libraries' coverage for libFuzzer (CI only runs the
# corpora, and the libraries compile in a fifth less time).
# The address build is the fuzz build (clang, QM_FUZZ=ON, in build-fuzz like scripts/fuzz.sh): the fuzz targets
# are libFuzzer programs that run over their corpora here, and the libraries are compiled once for both uses.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/phase.sh"
usage="usage: sanitize.sh address|thread [build|tests]"
kind="${1:?$usage}"
step="$(qm_step "$usage" "${2:-}")"
case "$kind" in
address)
    options=(-DQM_FUZZ=ON -DQM_FUZZ_COVERAGE="${QM_FUZZ_COVERAGE:-ON}")
    packages=fuzz
    folder=build-fuzz
    programs=(CoreTests PlatformTests NetworkHeapTests EndToEndTests
              TableLoadFuzz ReceiveFramingFuzz XPacketFuzz RecordFuzz SceneDispatchFuzz)
    extra=()
    ;;
thread)
    options=(-DQM_SANITIZE_THREAD=ON)
    packages=
    folder=build-thread
    programs=(CoreTests NetworkHeapTests EndToEndTests)
    # The thread sanitizer delivers a signal only when the thread next calls into the C library, which a script
    # loop never does, and takes SIGSEGV over for itself: the close-signal roads and the crash tests cannot run
    # under it (they run in the plain and address-sanitizer builds).
    export QM_TEST_SKIP='ScriptCallLimitRoadTest.ACloseSignal*:CrashHandlerTest.*'

    # Of the platform tests, the completion port under the transport and the log its workers write to.
    extra=(PlatformTests '^(CompletionPortTest|CDebugLogTest)\.')
    ;;
*)
    echo "sanitize.sh: unknown sanitizer '$kind' (address or thread)" >&2
    exit 2
    ;;
esac
build="${QM_BUILD_DIR:-$root/$folder}"
if [ "$step" != tests ]; then
    "$root/scripts/bootstrap.sh" $packages
    cmake -S "$root" -B "$build" -G Ninja "${options[@]}" -DQM_BUILD_BENCHMARKS=OFF
    phase "$kind build" cmake --build "$build" --parallel "$(nproc)" --target "${programs[@]}" ${extra[0]:-} QMClient
fi
if [ "$step" = build ]; then
    exit 0
fi
# A report of undefined behaviour ends the program as a memory fault does, so that no test passes over one.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build"
run_tests()
{
    ctest --output-on-failure --parallel "$(qm_test_jobs)" --timeout 600 "$@"
}
phase "$kind tests" run_tests --label-regex "^($(IFS='|'; echo "${programs[*]}"))\$"
if [ ${#extra[@]} -gt 0 ]; then
    run_tests --label-regex "^single\$" --tests-regex "${extra[1]}"
fi
