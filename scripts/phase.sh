# Sourced by the build scripts: phase <name> <command...> runs the command and prints how long it took, so that
# every log of a run (CI's included) shows the time of each phase.
phase()
{
    local name="$1"
    shift
    local start=$SECONDS
    "$@"
    echo "phase: $name took $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}
