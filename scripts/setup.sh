#!/usr/bin/env bash
# Installs every Debian package that building, running and testing verify
# need. Safe to run again: it only asks apt for what is missing.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libcurl4-openssl-dev
    # the browser engine plugin ("Load URL"); brings the engine's runtime
    qt6-webengine-dev
    # run: TLS trust store, the desktop's address handler, a font to draw with
    ca-certificates xdg-utils fonts-dejavu-core
    # tests: certificates for the loopback HTTPS server
    openssl
    # benchmarks: the curl command line as a reference fetch
    curl
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "setup: all packages are installed."
    exit 0
fi

as_root=()
if [[ $EUID -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "setup: installing ${missing[*]} needs root, and sudo is not installed." >&2; exit 1; }
    as_root=(sudo)
fi

echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
