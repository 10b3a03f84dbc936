#!/usr/bin/env bash
# Starts or stops the Wayland compositor that the Wayland tests use: weston
# with its headless backend (no X server, no screen, no input devices), the
# pixman renderer, so that its screenshooter has pixels to give, and a
# private runtime folder.
#
#   weston-server.sh start STATE_DIR   writes the runtime folder to STATE_DIR/runtime-dir
#                                      and the display's name to STATE_DIR/display
#   weston-server.sh stop STATE_DIR    stops it and removes its runtime folder
#
# The compositor runs at most VERIFY_WESTON_SECONDS (default 600): a run that
# never reaches the stop leaves nothing behind for long.
set -euo pipefail

command=${1:?start or stop}
state_dir=${2:?state directory}
display=verify-wayland

stop_compositor() {
    [[ -f "$state_dir/runtime-dir" ]] || return 0
    local runtime_dir pid
    runtime_dir=$(cat "$state_dir/runtime-dir")
    if [[ -f "$state_dir/pid" ]]; then
        pid=$(cat "$state_dir/pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$runtime_dir"
    rm -f "$state_dir/runtime-dir" "$state_dir/display" "$state_dir/pid"
}

start_compositor() {
    stop_compositor
    mkdir -p "$state_dir"
    local runtime_dir pid
    # Short, so that the socket's path fits in a socket address wherever the build is.
    runtime_dir=$(mktemp -d /tmp/verify-weston.XXXXXX)
    chmod 700 "$runtime_dir"
    echo "$runtime_dir" >"$state_dir/runtime-dir"
    # --debug: the screenshooter protocol, which weston gives only then.
    # The compositor must not hold the caller's output open, or ctest waits for it.
    XDG_RUNTIME_DIR=$runtime_dir setsid timeout "${VERIFY_WESTON_SECONDS:-600}" \
        weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
        --width=1280 --height=1024 --socket="$display" --log="$state_dir/weston.log" \
        </dev/null >/dev/null 2>&1 &
    pid=$!
    echo "$pid" >"$state_dir/pid"
    for _ in $(seq 1 100); do
        if [[ -S "$runtime_dir/$display" ]] && grep -q 'launching .*weston-desktop-shell' "$state_dir/weston.log" 2>/dev/null; then
            echo "$display" >"$state_dir/display"
            echo "weston is running headless on $runtime_dir/$display."
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start:" >&2
    cat "$state_dir/weston.log" >&2 || true
    stop_compositor
    exit 1
}

case "$command" in
start) start_compositor ;;
stop) stop_compositor ;;
*) echo "usage: $0 start|stop STATE_DIR" >&2; exit 2 ;;
esac
