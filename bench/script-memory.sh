#!/usr/bin/env bash
# `trevolo script` reads its script line by line: a script of a million lines must run in
# little memory (peak resident set under LIMIT_KB).
#   script-memory.sh TREVOLO [LINES] [LIMIT_KB]
set -u
trevolo="$1"
lines="${2:-1000000}"
limit_kb="${3:-40960}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    yes 'wait 0' | head -n "$lines"
    echo dump
} >"$work/long.script"

"$trevolo" script "$work/long.script" >"$work/out" 2>"$work/err" &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
    [[ -n "$hwm" ]] && ((hwm > peak)) && peak=$hwm
    sleep 0.02
done
wait "$pid"
status=$?
if ((status != 0)) || ! grep -q '"scene":"Game"' "$work/out"; then
    echo "FAIL: status $status: $(head -c 300 "$work/err")"
    exit 1
fi
echo "peak resident set $peak KB for a script of $lines lines (limit $limit_kb KB)"
((peak <= limit_kb))
