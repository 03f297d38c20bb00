#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client on the sample data root in its offline mode (the
# test-client mode: no server, straight into the test world) unless that root's General.ini says otherwise.
# With --server HOST:PORT first it starts instead in a copy of the root set for the network mode against that
# login server. Ctrl-C ends it through its normal shutdown. QM_PLAYER_SCRIPT=<file> plays a player script into it.
# Every further argument goes to the client (QMClient --help lists them; MultiExecuteClient:yes starts it beside
# another running client). It builds only the client and the sample data root, not the tests.
#   scripts/run.sh [--server HOST:PORT] [client arguments...]
set -euo pipefail
server=""
if [ "${1:-}" = --server ]; then
    server="${2:-}"
    shift $(( $# > 1 ? 2 : 1 ))
    if ! [[ "$server" =~ ^([A-Za-z0-9.-]+):([0-9]{1,5})$ ]] || [ "${BASH_REMATCH[2]}" -eq 0 ] ||
        [ "${BASH_REMATCH[2]}" -gt 65535 ]; then
        echo "run.sh: --server takes HOST:PORT (a host name or address, a port from 1 to 65535)" >&2
        exit 2
    fi
    host="${BASH_REMATCH[1]}"
    port="${BASH_REMATCH[2]}"
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QM_BUILD_DIR:-$root/build}"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)" --target QMClient SampleDataRoot

data="$build/data"
if [ ! -f "$data/General.ini" ]; then
    printf '[System Info]\r\nFile Version=24\r\n[Network Info]\r\nMODE=0\r\n[Test Info]\r\nTestClient=1\r\n' \
        > "$data/General.ini"
fi
if [ -n "$server" ]; then
    # Beside the offline root, so that the loose assets are found in the same ../Assets.
    online="$build/data-online"
    mkdir -p "$online"
    cp -a "$data/." "$online/"
    printf '[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=1\r\nAUTO=0\r\n' \
        > "$online/General.ini"
    printf 'IP=%s\r\nPORT=%s\r\n[Test Info]\r\nTestClient=0\r\nNormalLogShowLv=2\r\n' \
        "$host" "$port" >> "$online/General.ini"
    data="$online"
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
