#!/usr/bin/env bash
# Starts or stops the MariaDB server that the database tests and benchmarks
# use: on 127.0.0.1 at a free port, with a throwaway data directory.
#
#   mariadb-server.sh start STATE_DIR   writes the port to STATE_DIR/port
#   mariadb-server.sh stop STATE_DIR    stops it and removes its data
#
# The server holds the database verify_test and two users that may use it:
# "verify" and "brace", whose password begins with "{" (see TestDatabase.h).
set -euo pipefail

# The server lives in /usr/sbin, which a normal user's PATH may lack.
export PATH="$PATH:/usr/sbin:/usr/local/sbin"

command=${1:?start or stop}
state_dir=${2:?state directory}

stop_server() {
    [[ -f "$state_dir/datadir" ]] || return 0
    local data_dir pid
    data_dir=$(cat "$state_dir/datadir")
    if [[ -f "$data_dir/mariadbd.pid" ]]; then
        pid=$(cat "$data_dir/mariadbd.pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 300); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$data_dir"
    rm -f "$state_dir/datadir" "$state_dir/port"
}

port_is_free() {
    ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# The administrators are root and the user running this script, over the
# server's own socket only (unix_socket authentication): the TCP port holds
# nothing but the test users.
client() {
    mariadb --no-defaults --socket="$1/mariadbd.sock" -u"$(id -un)" "${@:2}"
}

start_server() {
    stop_server
    mkdir -p "$state_dir"
    local data_dir user port pid
    data_dir=$(mktemp -d /tmp/verify-mariadb.XXXXXX)
    echo "$data_dir" >"$state_dir/datadir"
    mkdir "$data_dir/files" # the only folder the server may read or write files in
    user=$(id -un)

    # --force: a machine whose own name does not resolve still gets its grant tables.
    if ! mariadb-install-db --no-defaults --datadir="$data_dir/data" --user="$user" \
        --auth-root-authentication-method=socket --skip-test-db --force >"$state_dir/install.log" 2>&1; then
        cat "$state_dir/install.log" >&2
        exit 1
    fi

    for _ in $(seq 1 20); do
        port=$((20000 + RANDOM % 40000))
        port_is_free "$port" || continue
        # The server must not hold the caller's output open, or ctest waits for it.
        setsid mariadbd --no-defaults --datadir="$data_dir/data" --user="$user" \
            --bind-address=127.0.0.1 --port="$port" --socket="$data_dir/mariadbd.sock" \
            --pid-file="$data_dir/mariadbd.pid" --log-error="$data_dir/error.log" \
            --skip-name-resolve --skip-log-bin --innodb-buffer-pool-size=16M \
            --secure-file-priv="$data_dir/files" \
            </dev/null >/dev/null 2>&1 &
        pid=$!
        for _ in $(seq 1 300); do
            if client "$data_dir" -e "SELECT 1" >/dev/null 2>&1; then
                client "$data_dir" <<'SQL'
CREATE DATABASE verify_test;
CREATE USER 'verify'@'%' IDENTIFIED BY 'tikras slaptažodis';
CREATE USER 'brace'@'%' IDENTIFIED BY '{x}y=z';
GRANT ALL ON verify_test.* TO 'verify'@'%', 'brace'@'%';
SQL
                echo "$port" >"$state_dir/port"
                echo "MariaDB is listening on 127.0.0.1:$port (data in $data_dir)."
                return 0
            fi
            kill -0 "$pid" 2>/dev/null || break # the port was taken after all
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    done
    echo "MariaDB did not start:" >&2
    cat "$data_dir/error.log" >&2 || true
    exit 1
}

case "$command" in
start) start_server ;;
stop) stop_server ;;
*) echo "usage: $0 start|stop STATE_DIR" >&2; exit 2 ;;
esac
