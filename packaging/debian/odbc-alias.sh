# The ODBC driver alias, shared by postinst and postrm (put into both where
# they say so). The package writes the alias's entry into the driver
# manager's file of drivers itself, at its end, and takes back those lines
# alone, and only while they are still exactly as it wrote them: every other
# byte of the file (comments, spacing, other drivers, lines in any encoding)
# stays as it was. odbcinst would rewrite the whole file. A note in
# /var/lib/verify/ remembers what was added:
#   line 1  the alias's name
#   line 2  its Driver line
#   line 3  the file it went into
#   line 4  what was put before the entry: "newline" (the file's last line
#           had none), "blank" (a blank line apart from the entry above) or
#           both, or nothing
# An older note holds line 1 alone: that entry was registered through
# odbcinst, which adds a usage count to it.
driver_name="MySQL ODBC 3.51 Driver"
description_line="Description=MariaDB Connector/ODBC, under the name that Korvel asks for"
note=/var/lib/verify/odbc-driver-added

warn() {
    echo "verify: $*" >&2
}

# The file where the driver manager keeps its drivers (odbcinst -j).
drivers_file() {
    found=$(odbcinst -j 2>/dev/null | sed -n 's/^DRIVERS\.*: *//p' | head -n 1)
    printf '%s\n' "${found:-/etc/odbcinst.ini}"
}

# Writes the file ($1) without the alias's entry to standard output, when
# the entry has exactly the lines given ($2: Driver line; $3: "counted" for
# an entry that odbcinst registered; $4: what was put before it). Fails when
# there is no such entry or it is no longer the package's.
without_entry() {
    ends_with_newline=yes
    [ -s "$1" ] && [ -n "$(tail -c 1 "$1" | tr -d '\n')" ] && ends_with_newline=no
    expected="$description_line
$2
"
    [ "$3" = counted ] && expected="${expected}UsageCount=1
"
    LC_ALL=C awk -v header="[$driver_name]" -v expected="$expected" -v before="$4" \
        -v ends_with_newline="$ends_with_newline" '
        { line[NR] = $0 }
        END {
            for (i = 1; i <= NR; i++)
                if (line[i] == header) { start = i; break }
            if (!start) exit 3
            # The entry: its header and its settings, up to the next header;
            # blank lines and comments after it are not its own.
            last = start
            settings = ""
            for (i = start + 1; i <= NR; i++) {
                if (line[i] ~ /^[ \t]*\[/) break
                if (line[i] ~ /^[ \t]*([#;].*)?$/) continue
                settings = settings line[i] "\n"
                last = i
            }
            if (settings != expected) exit 4
            first = start
            if (before ~ /blank/ && start > 1 && line[start - 1] == "") first = start - 1
            # The last line keeps its line end unless the package gave it one.
            final_newline = (last == NR) ? (before !~ /newline/) : (ends_with_newline == "yes")
            n = 0
            for (i = 1; i <= NR; i++)
                if (i < first || i > last) kept[++n] = line[i]
            for (i = 1; i <= n; i++)
                printf "%s%s", kept[i], (i < n || final_newline) ? "\n" : ""
        }' "$1"
}

# Takes back the alias where the note says the package added it and it is
# still the package's own; the note goes either way, but when the file
# cannot be written and $1 is keep-note: then it stays for another try).
take_back_alias() {
    [ -e "$note" ] || return 0
    noted_driver=$(sed -n 2p "$note")
    file=$(sed -n 3p "$note")
    before=$(sed -n 4p "$note")
    counted=
    if [ -z "$noted_driver" ]; then
        noted_driver="Driver=@VERIFY_ODBC_DRIVER_LIBRARY@"
        counted=counted
    fi
    [ -n "$file" ] || file=$(drivers_file)
    if [ -f "$file" ]; then
        kept=$(mktemp "$file.verify.XXXXXX" 2>/dev/null) || kept=
        if [ -z "$kept" ]; then
            warn "cannot write beside $file: the ODBC driver alias \"$driver_name\" stays registered."
            [ "$1" = keep-note ] && return 0
        elif without_entry "$file" "$noted_driver" "$counted" "$before" >"$kept"; then
            chmod --reference="$file" "$kept" 2>/dev/null || true
            chown --reference="$file" "$kept" 2>/dev/null || true
            if ! mv -f "$kept" "$file" 2>/dev/null; then
                rm -f "$kept"
                warn "cannot write $file: the ODBC driver alias \"$driver_name\" stays registered."
                [ "$1" = keep-note ] && return 0
            fi
        else
            # Gone, or changed or registered anew by someone else: theirs now.
            rm -f "$kept"
        fi
    fi
    rm -f "$note"
    rmdir /var/lib/verify 2>/dev/null || true
}

# Adds the alias's entry at the end of the file, and the note. A file that
# cannot be written (read-only, immutable) is left alone with a warning.
add_alias() {
    file=$(drivers_file)
    driver_line="Driver=$1"
    before=
    if [ -s "$file" ]; then
        if [ -n "$(tail -c 1 "$file" | tr -d '\n')" ]; then
            before=newline,blank
        elif [ -n "$(tail -n 1 "$file")" ]; then
            before=blank
        fi
    fi
    prefix=
    case "$before" in *newline*) prefix="
" ;; esac
    case "$before" in *blank*) prefix="$prefix
" ;; esac
    if ! (printf '%s[%s]\n%s\n%s\n' "$prefix" "$driver_name" "$description_line" "$driver_line" \
        >>"$file") 2>/dev/null; then
        warn "cannot write $file: the ODBC driver alias \"$driver_name\" is not registered (register it by hand, as root: odbcinst -i -d with Driver=$1)."
        return 0
    fi
    mkdir -p /var/lib/verify
    printf '%s\n%s\n%s\n%s\n' "$driver_name" "$driver_line" "$file" "$before" >"$note"
}
