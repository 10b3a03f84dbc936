#!/usr/bin/env bash
# Runs the README's test command on another Debian release, in a fresh
# minimal root of it (scripts/debian-root.sh): the source tree as it is here
# is copied into the root, and `bash scripts/test.sh` sets up, builds and
# runs the whole suite there with CI=true. CI runs it for Debian 13 (trixie)
# after the suite on Debian 12. The root is removed at the end; its
# debootstrapped tarball and apt's downloads stay under /var/cache/verify.
# Usage: bash scripts/test-in-root.sh [RELEASE]   (default trixie; as root, or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

release=${1:-trixie}
[[ $# -le 1 && "$release" =~ ^[a-z]+$ ]] || { echo "usage: bash scripts/test-in-root.sh [RELEASE]" >&2; exit 2; }
if [[ $EUID -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "test-in-root: making a Debian root needs root, and sudo is not installed" >&2; exit 1; }
    exec sudo bash "$0" "$release"
fi
source scripts/debian-root.sh

say() { echo "test-in-root: $release: $*"; }
started=$SECONDS
elapsed() { echo "$(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }

work=$(mktemp -d /var/tmp/verify-root-test.XXXXXX)
root="$work/root"
cleanup() {
    # Nothing may stay mounted in the root before it is removed.
    if unmount_debian_root "$root"; then
        rm -rf --one-file-system "$work"
    else
        echo "test-in-root: $root still has mounts; left in place" >&2
    fi
}
trap cleanup EXIT

say "making the root from $(debian_mirror)"
make_debian_root "$release" "$root" "$work/debootstrap.log"
mount_debian_root "$root" "$release"
say "root made after $(elapsed)"

# The tree as it stands, without this machine's builds.
mkdir "$root/verify"
tar -C . --exclude=./build --exclude='./build-*' -cf - . | tar -C "$root/verify" -xf -

status=0
chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 TERM=dumb CI=true DEBIAN_FRONTEND=noninteractive \
    bash -c 'cd /verify && bash scripts/test.sh' || status=$?
if [[ $status -ne 0 ]]; then
    say "FAILED with status $status after $(elapsed)"
    exit "$status"
fi
say "passed in $(elapsed)"
