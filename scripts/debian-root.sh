# Sourced by scripts/test-package.sh and scripts/test-in-root.sh (as root):
# minimal Debian roots from this machine's Debian mirror, and what can be
# kept between runs under /var/cache/verify (VERIFY_ROOT_CACHE):
#   roots/RELEASE.tar   the root as debootstrap made it, made again after a week
#   apt/RELEASE/        the packages apt downloads inside the roots of RELEASE
# A root made from the tarball is as fresh as one debootstrap has just made.

debian_root_cache=${VERIFY_ROOT_CACHE:-/var/cache/verify}

# The Debian mirror this machine installs from (VERIFY_DEBIAN_MIRROR wins).
debian_mirror() {
    local mirror=${VERIFY_DEBIAN_MIRROR:-}
    if [[ -z "$mirror" ]]; then
        mirror=$(grep -hoE '^(URIs:|deb) +https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
            grep -oE 'https?://[^ ]+' | head -n 1 || true)
    fi
    echo "${mirror:-http://deb.debian.org/debian}"
}

# The code name of the Debian release this machine runs (bookworm, trixie).
debian_codename() {
    (. /etc/os-release && echo "${VERSION_CODENAME:?/etc/os-release names no release}")
}

# make_debian_root RELEASE ROOT LOG: ROOT (which must not exist) becomes a
# minimal root of RELEASE that can resolve names and use apt.
make_debian_root() {
    local release=$1 root=$2 log=$3
    local tarball="$debian_root_cache/roots/$release.tar"
    mkdir -p "$debian_root_cache/roots" "$debian_root_cache/apt/$release/partial" "$debian_root_cache/debootstrap/$release"
    if [[ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]]; then
        command -v debootstrap >/dev/null || {
            apt-get update -qq
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
        }
        debootstrap --variant=minbase --cache-dir="$debian_root_cache/debootstrap/$release" \
            "$release" "$root" "$(debian_mirror)" >"$log" 2>&1 || { tail -n 20 "$log" >&2; return 1; }
        # Written aside and renamed, so that a run that stops half-way leaves no broken tarball.
        tar -C "$root" --numeric-owner -cf "$tarball.new" . && mv "$tarball.new" "$tarball"
    else
        mkdir -p "$root"
        tar -C "$root" --numeric-owner -xpf "$tarball"
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# stop_root_processes ROOT: ends what a run left running inside the root (a
# server a failed test did not stop), which would keep its mounts busy.
stop_root_processes() {
    local root=$1 process pids=()
    for process in /proc/[0-9]*; do
        [[ "$(readlink "$process/root" 2>/dev/null)" == "$root" ]] && pids+=("${process#/proc/}")
    done
    [[ ${#pids[@]} -gt 0 ]] || return 0
    kill "${pids[@]}" 2>/dev/null || true
    sleep 2
    kill -9 "${pids[@]}" 2>/dev/null || true
}

# mount_debian_root ROOT RELEASE [shm]: the kernel's file systems, the
# devices, and the apt cache of RELEASE; with "shm" a tmpfs of its own on
# /dev/shm instead of the whole /dev (the package test's root).
# unmount_debian_root ROOT takes back whatever of it is mounted.
mount_debian_root() {
    local root=$1 release=$2 devices=${3:-all}
    mount -t proc proc "$root/proc"
    if [[ $devices == all ]]; then
        mount --bind /sys "$root/sys"
        mount --bind /dev "$root/dev"
        mount --bind /dev/pts "$root/dev/pts"
        mount --bind /dev/shm "$root/dev/shm"
    else
        mount -t tmpfs -o mode=1777,size=256m shm "$root/dev/shm" # the browser engine's shared memory
    fi
    mount --bind "$debian_root_cache/apt/$release" "$root/var/cache/apt/archives"
}
unmount_debian_root() {
    local root=$1 mount
    stop_root_processes "$root"
    for mount in var/cache/apt/archives dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$root/$mount" 2>/dev/null; then umount "$root/$mount" || umount -l "$root/$mount"; fi
    done
    ! findmnt -rn -o TARGET | grep -q "^$root"
}
