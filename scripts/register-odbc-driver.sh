#!/usr/bin/env bash
# Registers MariaDB Connector/ODBC in odbcinst.ini under the driver name the
# program asks for, "MySQL ODBC 3.51 Driver". A name that is already
# registered is left as it is, and so are the other drivers.
set -euo pipefail

driver_name="MySQL ODBC 3.51 Driver"

if odbcinst -q -d -n "$driver_name" >/dev/null 2>&1; then
    echo "setup: the ODBC driver \"$driver_name\" is registered."
else
    library=$(dpkg -L odbc-mariadb | grep '/libmaodbc\.so$' | head -n 1)
    if [[ -z "$library" ]]; then
        echo "setup: the package odbc-mariadb holds no libmaodbc.so." >&2
        exit 1
    fi
    template=$(mktemp)
    trap 'rm -f "$template"' EXIT
    printf '[%s]\nDescription=MariaDB Connector/ODBC, under the name that Korvel asks for\nDriver=%s\n' \
        "$driver_name" "$library" >"$template"
    sudo_prefix=()
    [[ $EUID -ne 0 ]] && sudo_prefix=(sudo)
    "${sudo_prefix[@]}" odbcinst -i -d -f "$template" >/dev/null
    echo "setup: registered the ODBC driver \"$driver_name\" ($library)."
fi
