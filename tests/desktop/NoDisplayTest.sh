#!/usr/bin/env bash
# Without a display, and with no Wayland session either: an off-screen run says nothing, and
# a window that cannot open says so in one line of its own, with nothing from the libraries.
set -u
trevolo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 1\ndump\n' >"$work/ok.script"
failures=0

run() {  # want-status want-lines args...
    local want_status=$1 want_lines=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
        "$trevolo" "$@" >/dev/null 2>"$work/err"
    local status=$?
    if [[ $status -ne $want_status || $(grep -c . "$work/err") -ne $want_lines ]] ||
        grep -q 'XDG_RUNTIME_DIR' "$work/err"; then
        echo "FAIL: trevolo $* -> status $status, stderr: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
}

run 0 0 --data-dir "$work/data" --no-ads --after 0.5 --screenshot "$work/shot.png"
run 1 1 --data-dir "$work/data" --no-ads
run 1 1 script "$work/ok.script" --window --data-dir "$work/data"
exit $((failures > 0))
