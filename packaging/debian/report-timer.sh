# The hourly report for node_exporter (verify-report.service and .timer),
# shared by postinst, prerm and postrm (put into them where they say so).
# The service runs as the system user verify-report and writes its report
# into its state folder; node_exporter's textfile folder gets a link to it.
# The user stays after purge: files an administrator gave it (the database
# password) would otherwise pass to whichever system user gets its number
# next.
report_user=verify-report
report_state=/var/lib/verify-report
report_cache=/var/cache/verify-report
report_file=$report_state/korvel_verify.prom
textfile_folder=/var/lib/prometheus/node-exporter
textfile_link=$textfile_folder/korvel_verify.prom
# Relative, so that it also leads to the report when the folders are seen
# from another root (a chroot, a container's image).
link_target=../../verify-report/korvel_verify.prom

# The user, its state folder, and an empty report until the first run: a
# link to nothing would count as an error in node_exporter's metrics.
make_report_user() {
    adduser --system --group --quiet --home "$report_state" --no-create-home "$report_user"
    install -d -m 0755 -o "$report_user" -g "$report_user" "$report_state"
    if [ ! -e "$report_file" ] && [ ! -L "$report_file" ]; then
        install -m 0644 -o "$report_user" -g "$report_user" /dev/null "$report_file"
    fi
}

# The link, where node_exporter's folder exists and has no file of that
# name: someone else's file stays.
link_report() {
    [ -d "$textfile_folder" ] || return 0
    [ -e "$textfile_link" ] || [ -L "$textfile_link" ] && return 0
    ln -s "$link_target" "$textfile_link" 2>/dev/null ||
        echo "verify: cannot write $textfile_link: node_exporter does not see the report." >&2
    return 0
}

# The link goes only while it is still the package's own.
unlink_report() {
    if [ -L "$textfile_link" ] && [ "$(readlink "$textfile_link")" = "$link_target" ]; then
        rm -f "$textfile_link"
    fi
}

# What purge takes back: the state and the cache, and the links that
# `systemctl enable` made (the package enables nothing itself).
purge_report() {
    rm -rf "$report_state" "$report_cache"
    for unit in verify-report.timer verify-report.service; do
        for link in /etc/systemd/system/*.wants/"$unit"; do
            [ -L "$link" ] && rm -f "$link"
        done
    done
    return 0
}

# Only where systemd is the running init.
reload_systemd() {
    if [ -d /run/systemd/system ]; then
        systemctl --system daemon-reload >/dev/null 2>&1 || true
    fi
}
