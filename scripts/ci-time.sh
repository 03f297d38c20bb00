#!/usr/bin/env bash
# Measures .ci/run as CI runs it on a small machine: a fresh clone of the committed main (or of the revision
# given), pinned to two cores (taskset -c 0,1, or the cores QM_CI_CORES names), without a compiler cache. Prints the time of each phase and the
# total; the whole output stays in <clone>/ci-run.log.   scripts/ci-time.sh [revision]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
revision="${1:-main}"
cores="${QM_CI_CORES:-0,1}"
clone="$(mktemp -d /tmp/qm-ci-time.XXXXXX)"
git clone --quiet --no-local "$root" "$clone"
git -C "$clone" checkout --quiet "$revision"
echo "ci-time: $(git -C "$clone" rev-parse --short HEAD) on $(date -u '+%F %H:%M') UTC, cores $cores, in $clone"
start=$SECONDS
status=0
(cd "$clone" && CCACHE_DISABLE=1 taskset -c "$cores" .ci/run) > "$clone/ci-run.log" 2>&1 || status=$?
grep '^phase: ' "$clone/ci-run.log" || true
echo "total: $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s, .ci/run exit status $status"
exit $status
