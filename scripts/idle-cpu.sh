#!/usr/bin/env bash
# The desktop window at rest must leave the CPU alone: runs `trevolo` under Xvfb in the
# menu and at the human's turn, reads the CPU time it spent over a few seconds of each from
# /proc, prints the figures and fails above the limit.
# usage: scripts/idle-cpu.sh BUILD_DIR [LIMIT_PERCENT]
set -euo pipefail
build=${1:-build}
limit=${2:-5}
exe="$build/src/app/trevolo"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "idle CPU: no xvfb-run, not measured"
    exit 0
fi

# Prints the CPU percent of one core that the run spent between FROM and TO seconds.
measure() {
    local from=$1 to=$2
    shift 2
    local data
    data=$(mktemp -d)
    "$@" --no-ads --after $((to + 1)) --data-dir "$data" >/dev/null 2>&1 &
    local pid=$! ticks
    ticks=$(getconf CLK_TCK)
    cpu() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
    sleep "$from"
    local a b
    a=$(cpu)
    sleep $((to - from))
    b=$(cpu)
    wait "$pid"
    rm -rf "$data"
    awk -v a="$a" -v b="$b" -v t="$ticks" -v s=$((to - from)) 'BEGIN { printf "%.1f", (b - a) * 100 / t / s }'
}

run() {
    local menu turn
    menu=$(measure 2 7 "$exe" --size 1280x720)
    turn=$(measure 21 27 "$exe" --players 2 --size 1280x720)
    echo "idle CPU of the desktop window under Xvfb: menu ${menu} %, human's turn ${turn} % (limit ${limit} %)"
    if awk -v m="$menu" -v t="$turn" -v l="$limit" 'BEGIN { exit !(m > l || t > l) }'; then
        echo "idle CPU above ${limit} %" >&2
        exit 1
    fi
}

if [[ "${IDLE_CPU_INSIDE_X:-}" == 1 ]]; then
    run
else
    IDLE_CPU_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$here/idle-cpu.sh" "$build" "$limit"
fi
