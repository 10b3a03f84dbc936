#!/usr/bin/env bash
# Installs every Debian package that building and running verify need, and
# with --tests also what the test suite and the benchmarks need; then
# registers the ODBC driver under the name the program asks for.
# Safe to run again: it only asks apt for what is missing. Every name is one
# that Debian 12 and 13 both have (libclang-rt-dev is the runtime of each
# release's default clang).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libcurl4-openssl-dev unixodbc-dev
    # the browser engine plugin ("Load URL"); brings the engine's runtime
    qt6-webengine-dev
    # the serial port plugin (the serial port component)
    qt6-serialport-dev
    # run on a Wayland session without an X server (Qt's Wayland platform)
    qt6-wayland
    # run: TLS trust store, the desktop's address handler, a font to draw
    # with, one of Arial's widths (the designs' Arial and MS Sans Serif) and
    # one of Calibri's (their Calibri Light), the ODBC driver manager and the
    # MySQL/MariaDB driver
    ca-certificates xdg-utils fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito unixodbc
    odbc-mariadb
)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(
        # certificates for the loopback HTTPS server, and certutil, which
        # puts the test authority into a throwaway NSS store of the browser engine
        openssl libnss3-tools
        # the database server that the tests start on loopback, and its
        # client; the core packages only, so that no system service is set up
        mariadb-server-core mariadb-client-core
        # benchmarks: the curl command line as a reference fetch
        curl
        # the report tests' outside readers of its JSON and JUnit XML, and
        # the validator of its JSON against docs/report-json.schema.json
        python3 libxml2-utils python3-jsonschema
        # the consumers of the monitoring formats: Nagios Core running the
        # report as a service check, node_exporter's textfile collector and
        # the Prometheus client's parser; systemd-analyze for the timer's
        # units; ansible-playbook for the role in deploy/ansible
        nagios4-core prometheus-node-exporter python3-prometheus-client systemd ansible-core
        # the fuzz targets (scripts/fuzz.sh): clang, and its libFuzzer and
        # sanitizer runtimes for the release's default clang
        clang libclang-rt-dev
        # the frame on the Wayland platform: a headless compositor
        weston
        # the screen reader's test: a virtual X display, a private session bus
        # with the accessibility bus, and AT-SPI's Python client
        xvfb dbus at-spi2-core python3-pyatspi
    )
fi

as_root=()
if [[ $EUID -ne 0 ]]; then
    as_root=(sudo)
fi
need_root() {
    if [[ ${#as_root[@]} -gt 0 ]] && ! command -v sudo >/dev/null; then
        echo "setup: $1 needs root, and sudo is not installed." >&2
        exit 1
    fi
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "setup: all packages are installed."
else
    need_root "installing ${missing[*]}"
    echo "setup: installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

bash scripts/register-odbc-driver.sh
