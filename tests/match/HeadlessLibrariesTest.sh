#!/usr/bin/env bash
# The headless commands load no window, sound or graphics library, and few others: every
# object the dynamic loader brings in, dlopen'd ones included, is counted.
set -u
trevolo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 1\ndump\n' >"$work/ok.script"
failures=0

check() {  # args...
    LD_DEBUG=files "$trevolo" "$@" 2>"$work/loaded" >/dev/null
    local objects
    objects=$(grep -o 'file=[^ ]*' "$work/loaded" | sort -u)
    if grep -Eiq 'sdl|x11|xcb|wayland|pulse|asound|gl|drm|png' <<<"$objects" ||
        (($(wc -l <<<"$objects") > 12)); then
        echo "FAIL: trevolo $* loads:" $objects
        failures=$((failures + 1))
    fi
}

check rules judge 1 2 3
check sim --deals 1 --seed 1 --data-dir "$work/data"
check script "$work/ok.script" --data-dir "$work/data"
exit $((failures > 0))
