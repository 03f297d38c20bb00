#!/usr/bin/env bash
# Installs what configuring, building and testing need on Debian 12 (the rows of scripts/packages.txt); quick
# when everything is already there. With "fuzz", also what the fuzz build (QM_FUZZ=ON) needs: clang and its
# libFuzzer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=()
while read -r first second _; do
    case "$first" in
    ''|'#'*) ;;
    fuzz) [ "${1:-}" = fuzz ] && packages+=("$second") ;;
    *) packages+=("$first") ;;
    esac
done < "$root/scripts/packages.txt"

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
