#!/usr/bin/env bash
# Builds the Debian package and proves it on a fresh root of the Debian
# release it was built on (this machine's, from /etc/os-release):
#  1. the package passes lintian (no errors), its desktop entry passes
#     desktop-file-validate and its metainfo appstreamcli validate;
#  2. a minimal root of that release (scripts/debian-root.sh) gets the package through apt
#     without its recommended packages: the program starts from its
#     installed place as a normal user, says its version, reports the Forms
#     windows with no display (only the browser windows and Load URL fail,
#     naming the engine's missing library), and the desktop entry's command
#     starts the window program;
#  3. the MariaDB ODBC driver installed afterwards gets the alias
#     "MySQL ODBC 3.51 Driver" (the package's trigger); with the other
#     recommended packages (the browser engine, the fonts) every Forms
#     window opens;
#     The hourly report for node_exporter: its units are installed and not
#     enabled, /etc/default/verify-report is a conffile, the service's user
#     exists; prometheus-node-exporter installed afterwards gets the link to
#     the report (the package's trigger); the service's command, run as its
#     user with its environment against an HTTP server on loopback, writes
#     the report that node_exporter in the root then reads; and the root,
#     booted with systemd as a container (systemd-nspawn), runs the service
#     itself with its hardening, the browser engine in its own sandbox;
#  4. purging the package takes back the alias, leaves the other drivers
#     and data sources, and leaves nothing of the package (the report's
#     link, state, cache and enabling links go; its user stays); an alias
#     registered before the package (scripts/register-odbc-driver.sh) stays
#     as it was through install and purge; removing the driver takes back
#     an alias the package added;
#  5. a package built on Debian 12 also goes into a fresh Debian 13 root with
#     its recommended packages, and the report runs there as a normal user
#     (an administrator with workstations of both releases installs one build).
# The roots are removed at the end; the debootstrapped roots and apt's
# downloads stay under /var/cache/verify for the next run.
# Usage: bash scripts/test-package.sh [--deb FILE]   (as root, or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

deb=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --deb) deb=$(realpath "$2"); shift 2 ;;
        *) echo "usage: bash scripts/test-package.sh [--deb FILE]" >&2; exit 2 ;;
    esac
done

say() { echo "test-package: $*"; }
fail() { echo "test-package: FAILED: $*" >&2; exit 1; }
started=$SECONDS
elapsed() { echo "$(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }

# The package is built as the calling user; the root needs root.
[[ -n "$deb" ]] || deb=$(bash scripts/package.sh)
if [[ $EUID -ne 0 ]]; then
    command -v sudo >/dev/null || fail "making a Debian root needs root, and sudo is not installed"
    exec sudo bash "$0" --deb "$deb"
fi

tools=(debootstrap lintian desktop-file-utils appstream systemd-container)
missing=()
for package in "${tools[@]}"; do
    [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" == "install ok installed" ]] ||
        missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    say "installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

source scripts/debian-root.sh
work=$(mktemp -d /var/tmp/verify-package-test.XXXXXX)
roots=()
server_pid=
cleanup() {
    [[ -z "$server_pid" ]] || kill "$server_pid" 2>/dev/null || true
    # Nothing may stay mounted in a root before it is removed.
    for root in "${roots[@]}"; do
        if ! unmount_debian_root "$root"; then
            echo "test-package: $root still has mounts; left in place" >&2
            return
        fi
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# 1. The validators, on the files as the package holds them.
say "lintian"
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[[ $lintian_status -eq 0 ]] || fail "lintian reports errors"
dpkg-deb -x "$deb" "$work/contents"
desktop-file-validate "$work"/contents/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
rm -rf "$work/contents"

# 2. A fresh root of the release the package was built on, from this
# machine's Debian mirror.
release=$(debian_codename)
package_file="/tmp/$(basename "$deb")"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
apt_in_root() {
    in_root apt-get -y -q -o Dpkg::Use-Pty=0 --no-install-recommends "$@" >>"$work/apt.log" 2>&1 ||
        { tail -n 30 "$work/apt.log" >&2; fail "apt-get $*"; }
}
dpkg_in_root() { in_root dpkg "$@" >>"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log" >&2; fail "dpkg $*"; }; }

# make_root RELEASE: root becomes a fresh root of RELEASE holding the
# package, with a normal user: the program runs as a person runs it (as root
# the browser engine refuses to start before it is even looked for).
make_root() {
    root="$work/root-$1"
    roots+=("$root")
    say "making a $1 root from $(debian_mirror)"
    make_debian_root "$1" "$root" "$work/debootstrap.log" || fail "debootstrap"
    mount_debian_root "$root" "$1" shm
    say "root made after $(elapsed)"
    cp "$deb" "$root/tmp/"
    cp scripts/register-odbc-driver.sh "$root/tmp/"
    in_root useradd --create-home --user-group tester
    in_root install -d -m 700 -o tester -g tester /run/user/tester
}
as_user() {
    chroot --userspec=tester:tester "$root" env -i PATH=/usr/bin:/bin HOME=/home/tester LANG=C.UTF-8 \
        XDG_RUNTIME_DIR=/run/user/tester "$@"
}

driver="MySQL ODBC 3.51 Driver"
driver_section() { in_root odbcinst -q -d -n "$1" 2>/dev/null || true; }
has_driver() { in_root odbcinst -q -d -n "$1" >/dev/null 2>&1; }

# The report without a display; nothing outside this machine is asked for
# (the addresses are a closed port on loopback, so its exit status is 1).
# Every Forms window opens, but for the browser windows without the engine,
# which fail naming its missing library.
check_report() {
    local engine=$1 status row name outcome
    set +e
    # In a chroot the engine's sandbox cannot make its namespaces.
    as_user env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 verify --report \
        --url http://127.0.0.1:9/ --page http://127.0.0.1:9/ >"$work/report" 2>"$work/report.err"
    status=$?
    set -e
    grep -E '^(CHECK|Load URL|Forms) ' "$work/report" | cut -c1-200 || true
    [[ $status -eq 1 ]] || { cat "$work/report" "$work/report.err" >&2; fail "the report ended with $status, not 1"; }
    local forms
    forms=$(awk '$1 == "Forms"' "$work/report")
    grep -q ' passed ' <<<"$forms" || fail "no Forms window opened"
    while read -r row; do
        name=$(awk '{ print $2 }' <<<"$row")
        outcome=$(awk '{ print $3 }' <<<"$row")
        if [[ "$name" == WebBrowser* && $engine == without ]]; then
            [[ "$outcome" == failed && "$row" == *libQt6WebEngine* ]] ||
                fail "the browser window $name without the engine: $row"
        else
            [[ "$outcome" == passed || "$outcome" == skipped ]] || fail "the Forms window $name: $row"
        fi
    done <<<"$forms"
    if [[ $engine == without ]]; then
        row=$(grep '^Load URL ' "$work/report")
        [[ "$row" == *" failed "*libQt6WebEngine* ]] || fail "Load URL without the engine: $row"
    fi
}

make_root "$release"

# Without recommends: the program must install and start without the
# browser engine, the ODBC driver and the fonts.
say "installing the package with apt, without recommended packages"
apt_in_root update
apt_in_root install "$package_file"
in_root dpkg -L verify >"$work/files"
in_root dpkg-query -W -f='Depends: ${Depends}\nRecommends: ${Recommends}\n' verify
recommended=$(in_root dpkg-query -W -f='${Recommends}' verify | sed -E 's/ *\([^)]*\)//g; s/,/ /g')
[[ " $recommended " == *" qt6-wayland "* ]] || fail "the package does not recommend qt6-wayland (a Wayland session with no X server)"

version=$(as_user verify --version) || fail "verify --version"
[[ "$version" == "verify 1.3.0" ]] || fail "verify --version said '$version'"
say "verify --version: $version"
check_report without

# The menu's entry starts the window program, which runs until it is closed.
command_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/lt.korvel.verify.desktop")
set +e
as_user env QT_QPA_PLATFORM=offscreen timeout 10 sh -c "$command_line" >"$work/window.log" 2>&1
status=$?
set -e
[[ $status -eq 124 ]] || { cat "$work/window.log" >&2; fail "the desktop entry's '$command_line' ended with $status"; }
say "the desktop entry's command starts the window program"

# 3. The driver after the package: the trigger registers the alias.
has_driver "$driver" && fail "the alias is registered before the driver is installed"
say "installing the MariaDB ODBC driver"
apt_in_root install odbc-mariadb
has_driver "$driver" || fail "the alias is not registered after the driver came"
section=$(driver_section "$driver")
[[ "$section" == *libmaodbc.so* ]] || fail "the alias names no MariaDB driver: $section"
say "registered: $(tr '\n' ' ' <<<"$section")"

say "installing the other recommended packages: $recommended"
# shellcheck disable=SC2086 # one word a package
apt_in_root install $recommended
check_report with
say "with the recommended packages every Forms window opens ($(elapsed))"

# The hourly report for node_exporter: installed, not turned on.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
report_user=verify-report
unit_folder=$(dirname "$(grep -m 1 '/verify-report\.service$' "$work/files")")
for unit in verify-report.service verify-report.timer; do
    [[ -f "$root$unit_folder/$unit" ]] || fail "$unit is not installed"
done
enabled=$(find "$root/etc/systemd" -name 'verify-report.*' 2>/dev/null || true)
[[ -z "$enabled" ]] || fail "the report's units are enabled: $enabled"
[[ "$(in_root dpkg-query -W -f='${Conffiles}' verify)" == *" /etc/default/verify-report "* ]] ||
    fail "/etc/default/verify-report is not a conffile"
in_root getent passwd "$report_user" >/dev/null || fail "the service's user $report_user is missing"
# Names as the root knows them.
owner_and_mode() { in_root stat -c '%U %a' "$1"; }
[[ "$(owner_and_mode /var/lib/verify-report/korvel_verify.prom)" == "$report_user 644" ]] ||
    fail "no empty report of the service's user before the first run"
say "the report's units are in $unit_folder, not enabled; its settings are a conffile"

# node_exporter after the package: the trigger links the report into its
# folder. Its daemon is not started by its installation (policy-rc.d).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
apt_in_root install prometheus-node-exporter
rm -f "$root/usr/sbin/policy-rc.d"
textfile_link=/var/lib/prometheus/node-exporter/korvel_verify.prom
[[ "$(readlink "$root$textfile_link")" == ../../verify-report/korvel_verify.prom ]] ||
    fail "no link to the report in node_exporter's folder after it was installed"

# The service's command as its user, with the unit's environment and the
# folders systemd would make, against an HTTP server on the host's loopback.
mkdir -p "$work/www"
printf '<html><head><title>Korvel</title></head><body>Korvel</body></html>\n' >"$work/www/index.html"
http_port=$(free_port)
python3 -m http.server --bind 127.0.0.1 --directory "$work/www" "$http_port" >"$work/http.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$http_port/" && break; sleep 0.1; done
: >"$work/http.log"
printf 'URL=http://127.0.0.1:%s/\nPAGE="http://127.0.0.1:%s/index.html"\nODBC=\nODBC_PASSWORD_FILE=\n' \
    "$http_port" "$http_port" >"$root/etc/default/verify-report"
in_root install -d -m 0755 -o "$report_user" -g "$report_user" /var/cache/verify-report
in_root install -d -m 0700 -o "$report_user" -g "$report_user" /run/verify-report
service_file="$root$unit_folder/verify-report.service"
read -ra service_environment <<<"$(sed -n 's/^Environment=//p' "$service_file")"
read -ra service_command <<<"$(sed -n 's/^ExecStart=//p' "$service_file")"
placeholder=$(stat -c %i "$root/var/lib/verify-report/korvel_verify.prom")
status=0
# In a chroot the engine's sandbox cannot make its namespaces.
in_root runuser -u "$report_user" -- env "${service_environment[@]}" STATE_DIRECTORY=/var/lib/verify-report \
    QTWEBENGINE_DISABLE_SANDBOX=1 "${service_command[@]}" >"$work/service.log" 2>&1 || status=$?
[[ $status -eq 0 || $status -eq 1 ]] || { cat "$work/service.log" >&2; fail "the service's command ended with $status"; }
grep -q '"GET / HTTP' "$work/http.log" ||
    { cat "$work/service.log" "$work/http.log" "$root/var/lib/verify-report/korvel_verify.prom" >&2; fail "the report did not fetch the URL from the settings"; }
report="$root/var/lib/verify-report/korvel_verify.prom"
[[ "$(stat -c %i "$report")" != "$placeholder" &&
    "$(owner_and_mode /var/lib/verify-report/korvel_verify.prom)" == "$report_user 644" ]] ||
    fail "the service's command did not replace the report as its user, readable by node_exporter"

# node_exporter in the root reads the report through its link.
exporter_port=$(free_port)
chroot "$root" prometheus-node-exporter --web.listen-address="127.0.0.1:$exporter_port" \
    --collector.disable-defaults --collector.textfile >"$work/node-exporter.log" 2>&1 &
exporter_pid=$!
for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$exporter_port/metrics" >"$work/scraped" && break
    sleep 0.1
done
kill "$exporter_pid" 2>/dev/null || true
wait "$exporter_pid" 2>/dev/null || true
grep -qx 'node_textfile_scrape_error 0' "$work/scraped" || { cat "$work/node-exporter.log" >&2; fail "node_exporter cannot read the report"; }
grep -Eq '^node_textfile_mtime_seconds\{file="([^"]*/)?korvel_verify\.prom"\}' "$work/scraped" || fail "node_exporter does not see the report"
families=$(grep -c '^# TYPE' "$report" || true)
while read -r _ _ family _; do
    grep -q "^${family}[{ ]" "$work/scraped" || fail "node_exporter does not show $family"
done < <(grep '^# TYPE' "$report")
say "the service's command (status $status) wrote the report; node_exporter shows its $families families"

# The service itself under systemd, booted in the root as a container that
# shares this machine's loopback: its hardening, its user and folders, the
# browser engine with its sandbox. A unit of the test's starts it once and
# powers the container off.
apt_in_root install systemd
cat >"$root/etc/systemd/system/verify-report-test.service" <<'UNIT'
[Unit]
Description=Starts verify-report.service once, then powers off
After=multi-user.target
[Service]
Type=oneshot
ExecStart=/bin/sh -c 'systemctl start verify-report.service; systemctl show -p Result -p ExecMainStatus verify-report.service >/root/service-result; journalctl -b -u verify-report.service --no-pager >/root/service-journal'
ExecStartPost=/bin/systemctl --no-block poweroff
UNIT
mkdir -p "$root/etc/systemd/system/multi-user.target.wants"
ln -s ../verify-report-test.service "$root/etc/systemd/system/multi-user.target.wants/verify-report-test.service"
placeholder=$(stat -c %i "$report")
timeout 300 systemd-nspawn --quiet --register=no --keep-unit --directory="$root" --boot >"$work/boot.log" 2>&1 || true
rm -f "$root/etc/systemd/system/verify-report-test.service" "$root/etc/systemd/system/multi-user.target.wants/verify-report-test.service"
[[ -f "$root/root/service-result" ]] || { tail -n 30 "$work/boot.log" >&2; fail "the container did not start verify-report.service"; }
result=$(tr '\n' ' ' <"$root/root/service-result")
[[ "$result" == "Result=success ExecMainStatus="[01]" " ]] ||
    { cat "$root/root/service-journal" >&2; fail "verify-report.service under systemd: $result"; }
[[ "$(stat -c %i "$report")" != "$placeholder" ]] || fail "verify-report.service under systemd did not write the report"
for check in url page; do
    grep -Eq "^korvel_verify_check_success\\{check=\"$check\"[^}]*\\} 1$" "$report" ||
        { grep "check=\"$check\"" "$report" >&2; cat "$root/root/service-journal" >&2; fail "under systemd's hardening the $check check did not pass"; }
done
rm -f "$root/root/service-result" "$root/root/service-journal"
say "verify-report.service ran under systemd, hardened: Get URL and Load URL passed ($(elapsed))"
kill "$server_pid" 2>/dev/null || true
wait "$server_pid" 2>/dev/null || true
server_pid=
# As `systemctl enable --now verify-report.timer` would have left it.
mkdir -p "$root/etc/systemd/system/timers.target.wants"
ln -s "$unit_folder/verify-report.timer" "$root/etc/systemd/system/timers.target.wants/verify-report.timer"

# 4. Purging takes back the alias and nothing else.
printf '[korvel]\nDriver=MariaDB Unicode\nSERVER=127.0.0.1\n' >"$root/etc/odbc.ini"
other_driver=$(driver_section "MariaDB Unicode")
[[ -n "$other_driver" ]] || fail "the driver's own entry is missing"
say "purging the package"
apt_in_root purge verify
has_driver "$driver" && fail "the alias is still registered after purge"
[[ "$(driver_section "MariaDB Unicode")" == "$other_driver" ]] || fail "purge changed the driver's own entry"
[[ "$(cat "$root/etc/odbc.ini")" == $'[korvel]\nDriver=MariaDB Unicode\nSERVER=127.0.0.1' ]] ||
    fail "purge changed the data sources"
left=()
while read -r path; do
    [[ -e "$root$path" || -L "$root$path" ]] || continue
    # A folder stays where another package owns it too.
    if [[ -d "$root$path" ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    left+=("$path")
done <"$work/files"
[[ -e "$root/var/lib/verify" ]] && left+=(/var/lib/verify)
for path in /var/lib/verify-report /var/cache/verify-report "$textfile_link" \
    /etc/systemd/system/timers.target.wants/verify-report.timer; do
    [[ -e "$root$path" || -L "$root$path" ]] && left+=("$path")
done
[[ ${#left[@]} -eq 0 ]] || fail "left after purge: ${left[*]}"
say "nothing of the package is left ($(wc -l <"$work/files") paths checked)"

# An alias registered before the package is left as it was.
in_root bash /tmp/register-odbc-driver.sh >/dev/null
before=$(driver_section "$driver")
dpkg_in_root -i "$package_file"
[[ "$(driver_section "$driver")" == "$before" ]] || fail "installing changed an alias registered before it"
dpkg_in_root --purge verify
[[ "$(driver_section "$driver")" == "$before" ]] || fail "purging changed an alias registered before it"
say "an alias registered before the package stays through install and purge"

# The driver removed under the package: the alias it added goes with it.
in_root odbcinst -u -d -n "$driver" >/dev/null
dpkg_in_root -i "$package_file"
has_driver "$driver" || fail "installing with the driver present registered no alias"
apt_in_root purge odbc-mariadb
has_driver "$driver" && fail "the alias outlived the driver's removal"
dpkg_in_root --purge verify
[[ -e "$root/var/lib/verify" ]] && fail "left after purge: /var/lib/verify"
say "removing the driver takes back the alias the package added"

# The alias's own lines are all the package touches in odbcinst.ini: the
# administrator's comments, spacing, entries and bytes stay, an alias
# registered by someone else after the package stays through its purge, and
# a file that cannot be written leaves the alias out without failing the
# installation.
check_alias_edits() {
    local ini="$root/etc/odbcinst.ini" original="$work/odbcinst.ini.original" status
    apt_in_root install odbc-mariadb
    {
        printf '# The administrator'"'"'s notes\n;   a comment, spaced\n\n'
        cat "$ini"
        printf '[Legacy]\nDriver   =   /opt/legacy/libodbc.so\nNote=\xff\xfe\x80 not UTF-8\t\r\n\n\n'
    } >"$work/odbcinst.ini.new"
    cp "$work/odbcinst.ini.new" "$ini"
    cp "$ini" "$original"

    dpkg_in_root -i "$package_file"
    has_driver "$driver" || fail "no alias registered into an administrator's odbcinst.ini"
    cmp -s <(head -c "$(stat -c %s "$original")" "$ini") "$original" ||
        fail "registering the alias changed other lines of odbcinst.ini"
    dpkg_in_root --purge verify
    cmp -s "$ini" "$original" || { diff <(od -c "$original") <(od -c "$ini") >&2 || true; fail "purge did not give odbcinst.ini back byte for byte"; }
    say "the alias's own lines are all that install and purge change in odbcinst.ini"

    # Taken away by hand and registered anew by the administrator: theirs.
    dpkg_in_root -i "$package_file"
    in_root odbcinst -u -d -n "$driver" >/dev/null
    in_root bash /tmp/register-odbc-driver.sh >/dev/null
    local theirs
    theirs=$(driver_section "$driver")
    dpkg_in_root --purge verify
    [[ "$(driver_section "$driver")" == "$theirs" ]] || fail "purge took an alias registered after the package"
    in_root odbcinst -u -d -n "$driver" >/dev/null
    say "purge leaves an alias the administrator registered after the package"

    # An immutable file, and one on a read-only mount: a warning, no alias, installed.
    cp "$original" "$ini"
    local how
    for how in immutable read-only; do
        if [[ $how == immutable ]]; then
            chattr +i "$ini" || { say "chattr +i is not supported here; immutable case left out"; continue; }
        else
            mount --bind "$ini" "$ini"
            mount -o remount,bind,ro "$ini"
        fi
        status=0
        in_root dpkg -i "$package_file" >"$work/dpkg.log" 2>&1 || status=$?
        local state
        state=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' verify 2>/dev/null || true)
        if [[ $how == immutable ]]; then chattr -i "$ini"; else umount "$ini"; fi
        [[ $status -eq 0 && $state == "ii " ]] || { cat "$work/dpkg.log" >&2; fail "odbcinst.ini $how: the installation failed"; }
        grep -q "cannot write" "$work/dpkg.log" || { cat "$work/dpkg.log" >&2; fail "odbcinst.ini $how: no warning"; }
        has_driver "$driver" && fail "odbcinst.ini $how: an alias was registered"
        cmp -s "$ini" "$original" || fail "odbcinst.ini $how: the file changed"
        dpkg_in_root --purge verify
        cmp -s "$ini" "$original" || fail "odbcinst.ini $how: purge changed it"
        say "odbcinst.ini $how: a warning, no alias, the package installed"
    done
}
check_alias_edits

# 5. The Debian 12 build on Debian 13, with what it recommends there.
if [[ $release == bookworm ]]; then
    make_root trixie
    say "installing the Debian 12 package in a Debian 13 root, with its recommended packages"
    apt_in_root update
    apt_in_root install "$package_file"
    recommended=$(in_root dpkg-query -W -f='${Recommends}' verify | sed -E 's/ *\([^)]*\)//g; s/,/ /g')
    # shellcheck disable=SC2086 # one word a package
    apt_in_root install $recommended
    version=$(as_user verify --version) || fail "verify --version on Debian 13"
    [[ "$version" == "verify 1.3.0" ]] || fail "verify --version on Debian 13 said '$version'"
    check_report with
    say "the Debian 12 package runs its report on Debian 13 ($(elapsed))"
fi

say "passed in $(elapsed)"
