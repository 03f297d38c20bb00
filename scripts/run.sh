#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client on the sample data root in its offline mode (the
# test-client mode: no server, straight into the test world) unless that root's General.ini says otherwise.
# Ctrl-C ends it through its normal shutdown. QM_PLAYER_SCRIPT=<file> plays a player script into it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"

data="$build/data"
if [ ! -f "$data/General.ini" ]; then
    printf '[System Info]\r\nFile Version=24\r\n[Network Info]\r\nMODE=0\r\n[Test Info]\r\nTestClient=1\r\n' \
        > "$data/General.ini"
fi
# Without a language on the command line the client asks with its language dialog, which nobody answers here.
args=("$@")
case " $* " in
    *" --language "*|*" --steam "*) ;;
    *) args+=(--language English) ;;
esac
# The program takes a relative player-script path from the folder it starts in, which is the data root here.
if [ -n "${QM_PLAYER_SCRIPT:-}" ]; then
    export QM_PLAYER_SCRIPT="$(realpath -m -- "$QM_PLAYER_SCRIPT")"
fi
cd "$data"
exec "$build/GameClient/QMClient" "${args[@]}"
