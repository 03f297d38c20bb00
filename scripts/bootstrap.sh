#!/usr/bin/env bash
# Installs what the build needs on Debian 12; quick when everything is already there. With "fuzz", also what
# the fuzz build (QM_FUZZ=ON) needs: clang and its libFuzzer.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config make lld
    libgtest-dev libgmock-dev libbenchmark-dev
    liblua5.1-0-dev zlib1g-dev libpng-dev libjpeg-dev libssl-dev libpugixml-dev
)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang libclang-rt-14-dev)
fi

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
