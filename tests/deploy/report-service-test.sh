#!/usr/bin/env bash
# The hourly report's script (packaging/systemd/verify-report.in) run the
# way verify-report.service runs it: a settings file, the service's
# environment, an unprivileged user (nobody, when run as root).
#  1. The options built from the settings, through a copy of the script
#     whose program records its arguments: each value arrives as one
#     argument, empty settings add nothing, mistakes stop it with 2.
#  2. The built program through the script, three runs, writing into a
#     state folder that a fake node_exporter textfile folder links to, as
#     the package lays them out: a reader polling through the link sees only
#     whole reports, each run replaces the file (a new inode) and leaves the
#     link; the real node_exporter reads it through the link, with no
#     scrape error before the first run or after.
# Usage: report-service-test.sh RECORDING-SCRIPT REAL-SCRIPT NODE-EXPORTER
set -euo pipefail

recording_script=$1
real_script=$2
node_exporter=$3

fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d /tmp/verify-report-service.XXXXXX)
chmod 755 "$work"
exporter_pid=
poller_pid=
cleanup() {
    [[ -z "$poller_pid" ]] || kill "$poller_pid" 2>/dev/null || true
    [[ -z "$exporter_pid" ]] || kill "$exporter_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# As root the service's user is someone else: nobody.
as_service_user=()
service_uid=$EUID
if [[ $EUID -eq 0 ]]; then
    as_service_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    service_uid=$(id -u nobody)
fi

# 1. Settings to options.
export RECORDED_ARGUMENTS=$work/arguments
state=/var/lib/verify-report
fixed="[--report]
[--format]
[prometheus]
[--output]
[$state/korvel_verify.prom]"

run_settings() {
    printf '%s' "$1" >"$work/settings"
    rm -f "$RECORDED_ARGUMENTS"
    status=0
    env -i PATH=/usr/bin:/bin RECORDED_ARGUMENTS="$RECORDED_ARGUMENTS" STATE_DIRECTORY=$state \
        sh "$recording_script" "$work/settings" >"$work/out" 2>"$work/err" || status=$?
}

# name | settings | the arguments after the fixed ones
cases=(
    "empty settings add no option"
    $'# comment\nURL=\nPAGE=\nODBC=\nODBC_PASSWORD_FILE=\n'
    ""

    "the shipped file as it is"
    "$(cat "$(dirname "$0")/../../packaging/systemd/verify-report.default")"
    ""

    "spaces, quotes, dollars and globs stay in one argument"
    $'URL=http://127.0.0.1/a b?q="x y"&$HOME\nPAGE=http://127.0.0.1/* [a-z] `id` \\n\nODBC=kor vel;o\'brien;;db host;3306\nODBC_PASSWORD_FILE=/etc/verify report/pass word\n'
    $'[--url]\n[http://127.0.0.1/a b?q="x y"&$HOME]\n[--page]\n[http://127.0.0.1/* [a-z] `id` \\n]\n[--odbc]\n[kor vel;o\'brien;;db host;3306]\n[--odbc-password-file]\n[/etc/verify report/pass word]'

    "one pair of outer quotes goes, the blanks inside them stay"
    $'URL="  http://127.0.0.1/  "\nPAGE=\'http://127.0.0.1/"inner"\'\nODBC="a"b"\n'
    $'[--url]\n[  http://127.0.0.1/  ]\n[--page]\n[http://127.0.0.1/"inner"]\n[--odbc]\n[a"b]'

    "blanks around names and values, indented comments, CRLF line ends, no last line end"
    $'  # indented comment\r\n\r\n  URL =  http://127.0.0.1/x \t\r\nODBC=k;u;;h;1'
    $'[--url]\n[http://127.0.0.1/x]\n[--odbc]\n[k;u;;h;1]'

    "a value beginning with a dash is still the option's value"
    $'ODBC_PASSWORD_FILE=--format=json\n'
    $'[--odbc-password-file]\n[--format=json]'

    "a quoted empty value adds no option"
    $'URL=""\nPAGE=\'\'\n'
    ""
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    name=${cases[i]}
    run_settings "${cases[i + 1]}"
    [[ $status -eq 0 ]] || { cat "$work/err" >&2; fail "$name: the script ended with $status"; }
    expected=$fixed
    [[ -z "${cases[i + 2]}" ]] || expected+=$'\n'"${cases[i + 2]}"
    [[ "$(cat "$RECORDED_ARGUMENTS")" == "$expected" ]] ||
        { diff <(echo "$expected") "$RECORDED_ARGUMENTS" >&2 || true; fail "$name"; }
    echo "ok: $name"
done

# Mistakes: status 2, a message naming the line, and no report run.
refused=(
    "a misspelt setting" $'URL=http://127.0.0.1/\nODBC_PASWORD_FILE=/etc/pw\n' "settings:2: unknown setting ODBC_PASWORD_FILE"
    "a line without =" $'URL http://127.0.0.1/\n' "settings:1: not NAME=value"
)
for ((i = 0; i < ${#refused[@]}; i += 3)); do
    run_settings "${refused[i + 1]}"
    [[ $status -eq 2 ]] || fail "${refused[i]}: ended with $status, not 2"
    grep -qF "${refused[i + 2]}" "$work/err" || { cat "$work/err" >&2; fail "${refused[i]}: no message naming the line"; }
    [[ ! -e "$RECORDED_ARGUMENTS" ]] || fail "${refused[i]}: the program ran"
    echo "ok: ${refused[i]} is refused"
done
status=0
env -i PATH=/usr/bin:/bin sh "$recording_script" "$work/missing" 2>/dev/null || status=$?
[[ $status -eq 2 ]] || fail "a missing settings file: ended with $status, not 2"
echo "ok: a missing settings file is refused"

# 2. The built program, as the package lays out its files.
root=$work/root
state=$root/var/lib/verify-report
textfile=$root/var/lib/prometheus/node-exporter
mkdir -p "$state" "$root/var/cache/verify-report" "$root/run/verify-report" "$textfile"
: >"$state/korvel_verify.prom"
chmod 644 "$state/korvel_verify.prom"
chown -R "$service_uid" "$state" "$root/var/cache/verify-report" "$root/run/verify-report"
chmod 700 "$root/run/verify-report"
ln -s ../../verify-report/korvel_verify.prom "$textfile/korvel_verify.prom"
link="$textfile/korvel_verify.prom"
# A closed port on loopback: Get URL and Load URL fail, and that is a
# result (status 1), written like any other.
printf 'URL=http://127.0.0.1:9/\nPAGE=http://127.0.0.1:9/page\nODBC=\nODBC_PASSWORD_FILE=\n' >"$work/settings"
chmod 644 "$work/settings"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$node_exporter" --web.listen-address="127.0.0.1:$port" --collector.disable-defaults --collector.textfile \
    --collector.textfile.directory="$textfile" >"$work/node-exporter.log" 2>&1 &
exporter_pid=$!
scrape() {
    for _ in $(seq 50); do
        curl -sf "http://127.0.0.1:$port/metrics" >"$work/scraped" && return 0
        sleep 0.1
    done
    cat "$work/node-exporter.log" >&2
    fail "node_exporter does not answer"
}
textfile_read_cleanly() {
    scrape
    grep -qx 'node_textfile_scrape_error 0' "$work/scraped" ||
        { grep textfile "$work/scraped" >&2; fail "$1: node_exporter reports a textfile error"; }
    grep -Eq '^node_textfile_mtime_seconds\{file="([^"]*/)?korvel_verify\.prom"\}' "$work/scraped" ||
        fail "$1: node_exporter did not read the report through the link"
}
textfile_read_cleanly "before the first run"
echo "ok: node_exporter reads the empty report through the link before the first run"

# The reader: every distinct content it sees through the link, by its hash.
(
    while [[ ! -e "$work/stop" ]]; do
        sha256sum <"$link" | cut -d' ' -f1
    done | sort -u >"$work/seen"
) &
poller_pid=$!

# The sanitizer run's settings go with the program (the browser engine needs
# some of its checks off); a sanitizer that stops the program also ends it
# with status 1, which the report's file then tells apart from a failed check.
sanitizer_settings=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -z "${!name:-}" ]] || sanitizer_settings+=("$name=${!name}")
done

whole=("$(sha256sum <"$state/korvel_verify.prom" | cut -d' ' -f1)")
inode=$(stat -c %i "$state/korvel_verify.prom")
for run in 1 2 3; do
    status=0
    "${as_service_user[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$state" \
        XDG_CACHE_HOME="$root/var/cache/verify-report" XDG_RUNTIME_DIR="$root/run/verify-report" \
        STATE_DIRECTORY="$state" ${QTWEBENGINE_DISABLE_SANDBOX:+QTWEBENGINE_DISABLE_SANDBOX=1} \
        "${sanitizer_settings[@]}" \
        sh "$real_script" "$work/settings" >"$work/run.out" 2>"$work/run.err" || status=$?
    [[ $status -eq 1 ]] || { cat "$work/run.out" "$work/run.err" >&2; fail "run $run ended with $status, not 1 (a failed check)"; }
    [[ -L "$link" && "$(readlink "$link")" == ../../verify-report/korvel_verify.prom ]] ||
        fail "run $run replaced the link in node_exporter's folder"
    [[ "$(stat -c '%u %a' "$state/korvel_verify.prom")" == "$service_uid 644" ]] ||
        fail "run $run: the report is $(stat -c '%U %a' "$state/korvel_verify.prom"), not the service's and 644"
    new_inode=$(stat -c %i "$state/korvel_verify.prom")
    [[ $new_inode != "$inode" ]] || fail "run $run rewrote the report in place instead of replacing it"
    inode=$new_inode
    [[ -z "$(find "$state" -maxdepth 1 -name '.verify-report-*')" ]] || fail "run $run left a temporary file"
    whole+=("$(sha256sum <"$state/korvel_verify.prom" | cut -d' ' -f1)")
    cp "$state/korvel_verify.prom" "$work/last.prom"
done
touch "$work/stop"
wait "$poller_pid"
poller_pid=
while read -r seen; do
    [[ " ${whole[*]} " == *" $seen "* ]] || fail "the reader saw a report that no run finished (hash $seen)"
done <"$work/seen"
echo "ok: three runs replaced the report through the link; the reader saw $(wc -l <"$work/seen") whole reports and nothing else"

textfile_read_cleanly "after the runs"
# Every sample the report holds reaches node_exporter's metrics.
while read -r sample; do
    name=${sample%%[{ ]*}
    grep -qF "$name " "$work/scraped" || fail "node_exporter does not show $name"
done < <(grep -v '^#' "$work/last.prom" | grep -v '^$' || true)
echo "ok: node_exporter shows the report's $(grep -cv '^#' "$work/last.prom" || true) samples through the link"
