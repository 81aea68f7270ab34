#!/usr/bin/env bash
# Installs whichever of tools/packages.txt is missing: directly as root, through sudo otherwise.
# Elsewhere than on Debian it only names them, and the build that follows says what it lacks.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
mapfile -t packages < <(grep -v '^\s*\(#\|$\)' "$list")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. The build needs these Debian packages or their equivalents:"
    printf '  %s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing ${missing[*]}"
as_root=()
[[ "$(id -u)" -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
