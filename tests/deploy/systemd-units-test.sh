#!/usr/bin/env bash
# systemd-analyze verify on the report's units: it must end with 0 and say
# nothing about them (it names a problem on standard error and may still
# end with 0); and their exposure (systemd-analyze security, offline) at
# most the given level, so that a lost hardening option shows.
# Usage: systemd-units-test.sh SYSTEMD-ANALYZE FOLDER MOST-EXPOSURE
set -uo pipefail
analyze=$1
folder=$2
most=$3

# The manual page named in Documentation= is the package's, not installed here.
out=$("$analyze" verify --man=no "$folder/verify-report.service" "$folder/verify-report.timer" 2>&1)
status=$?
[[ -z "$out" ]] || printf '%s\n' "$out"
[[ $status -eq 0 ]] || { echo "FAILED: systemd-analyze verify ended with $status"; exit 1; }
if grep -q 'verify-report' <<<"$out"; then
    echo "FAILED: systemd-analyze verify has something to say about the units"
    exit 1
fi
echo "ok: systemd-analyze verify"

"$analyze" security --offline=true --threshold="$most" "$folder/verify-report.service" >"$folder/security.txt" 2>&1
status=$?
tail -n 1 "$folder/security.txt"
[[ $status -eq 0 ]] || { cat "$folder/security.txt"; echo "FAILED: the service's exposure is above $most"; exit 1; }
