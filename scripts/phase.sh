# Sourced by the build scripts. phase <name> <command...> runs the command and prints how long it took, so that
# every log of a run (CI's included) shows the time of each phase; qm_test_jobs says how many tests run at once;
# qm_step checks a script's step argument.
phase()
{
    local name="$1"
    shift
    local start=$SECONDS
    "$@"
    echo "phase: $name took $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

# How many tests run at once: the road shards spend their time waiting on the client's real-time frames (a few
# seconds of processor time in minutes), so eight of them a core; and eight more, so that the programs that do
# work the processor start beside the roads rather than after them.
qm_test_jobs()
{
    echo $(( $(nproc) * 8 + 8 ))
}

# qm_step <usage> [step]: the step a build script was asked for, "all" when none: "build" only builds, "tests" only
# runs the tests; any other word ends the script with its usage.
qm_step()
{
    case "${2:-all}" in
    all|build|tests)
        echo "${2:-all}"
        ;;
    *)
        echo "$1" >&2
        exit 2
        ;;
    esac
}
