#!/usr/bin/env bash
# A long self-play run must hold flat memory: after the first WARM deals its resident set
# may grow by at most LIMIT_KB. Samples VmRSS from /proc while the run goes on, and reads
# how many deals are done from the progress bar on stderr.
#   sim-memory.sh TREVOLO [DEALS] [WARM] [LIMIT_KB]
set -u
trevolo="$1"
deals="${2:-20000}"
warm="${3:-1000}"
limit_kb="${4:-5120}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$trevolo" sim --players 4 --deals "$deals" --seed 7 --no-check >"$work/out" 2>"$work/err" &
pid=$!

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null; }
deals_done() { tail -c 80 "$work/err" | tr '\r' '\n' | grep -o '[0-9]*/' | tail -1 | tr -d /; }

base=""
peak=0
while kill -0 "$pid" 2>/dev/null; do
    rss=$(rss_kb)
    done_now=$(deals_done)
    if [[ -n "$rss" && -n "$done_now" && "$done_now" -ge "$warm" ]]; then
        [[ -z "$base" ]] && base=$rss
        ((rss > peak)) && peak=$rss
    fi
    sleep 0.05
done
wait "$pid"
status=$?

if ((status != 0)); then
    echo "FAIL: the run ended with status $status: $(cat "$work/out")"
    exit 1
fi
if [[ -z "$base" ]]; then
    echo "FAIL: no sample after deal $warm"
    exit 1
fi
growth=$((peak - base))
echo "resident set after deal $warm: $base KB, peak after: $peak KB, growth $growth KB" \
    "(limit $limit_kb KB) over $deals deals"
((growth <= limit_kb))
