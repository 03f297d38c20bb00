#!/usr/bin/env bash
# Counts what an idle frame of the shipped program costs, repeatably whatever the machine's load: the program, on a
# copy of the build's sample data root, enters the test world offline and stands there 120 and then 1320 frames
# under callgrind (collecting from the frame loop's entry), and the difference of the two runs over 1200 frames is
# an idle frame's instructions and its lines from beyond a last level of 128 KB (8 ways), the lines that a sleep of a
# frame leaves cold when a hundred clients share a core.
#   scripts/count-idle-frame.sh [build-dir] [out-dir]     build/ and a temporary folder by default
# The out-dir keeps both runs' callgrind files for callgrind_annotate.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for tool in valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || { echo "count-idle-frame.sh: $tool is missing (apt-get install valgrind)" >&2; exit 1; }
done
[ -x "$build/GameClient/QMClient" ] || [ -x "$build/QMClient" ] || { echo "count-idle-frame.sh: no QMClient in $build" >&2; exit 1; }
program="$(find "$build" -maxdepth 2 -name QMClient -type f -perm -u+x | head -1)"

# The program finds its assets at ../Assets from its own folder.
mkdir -p "$work/bin"
cp "$program" "$work/bin/QMClient"
cp -r "$build/data" "$work/data"
cp -r "$build/Assets" "$work/Assets"
ini="$work/data/General.ini"
tests="$(sed -n '/^\[Class_/,$p' "$ini")"
printf '[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=0\r\n[Test Info]\r\nTestClient=1\r\nNormalLogShowLv=1\r\nTestMonsterHP=300\r\n%s\n' "$tests" >"$ini"

run() {
    local frames="$1"
    local script="$work/data/Scripts/Player/idle-$frames.txt"
    printf 'wait log "Play Scene ActivateScene >> End" 60\nwait frames 60\nwait frames %s\nquit\n' "$frames" >"$script"
    (cd "$work/data" && QM_PLAYER_SCRIPT="$script" valgrind --tool=callgrind --toggle-collect='RunFrame()' \
        --cache-sim=yes --LL=131072,8,64 --callgrind-out-file="$out/idle-$frames.out" \
        "$work/bin/QMClient" --language English MultiExecuteClient:yes >"$out/idle-$frames.log" 2>&1)
}
# The totals line gives each event's count and its share in brackets, in the order of the header's "Events shown:"
# line; the last level's misses are ILmr, DLmr and DLmw.
totals() {
    callgrind_annotate "$1" 2>/dev/null | awk '
        /^Events shown:/ { for (i = 3; i <= NF; ++i) column[$i] = i - 2 }
        /PROGRAM TOTALS/ {
            gsub(",", ""); n = 0
            for (i = 1; i <= NF; ++i) if ($i !~ /^\(/) value[++n] = $i
            print value[column["Ir"]], value[column["ILmr"]], value[column["DLmr"]] + value[column["DLmw"]]; exit }'
}

run 120
run 1320
read -r shortIr shortLLi shortLLd <<<"$(totals "$out/idle-120.out")"
read -r longIr longLLi longLLd <<<"$(totals "$out/idle-1320.out")"
awk -v si="$shortIr" -v li="$longIr" -v sa="$shortLLi" -v la="$longLLi" -v sd="$shortLLd" -v ld="$longLLd" 'BEGIN {
    printf "idle frame: %d instructions, %d lines from beyond the last level (%d instructions, %d data)\n",
        (li - si) / 1200, (la - sa + ld - sd) / 1200, (la - sa) / 1200, (ld - sd) / 1200 }'
echo "callgrind files: $out/idle-120.out $out/idle-1320.out"
