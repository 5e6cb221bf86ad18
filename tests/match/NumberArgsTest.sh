#!/usr/bin/env bash
# Every command takes numbers one way: plain decimal within range. Anything else is refused
# with one line on stderr and status 2, before anything runs.
set -u
trevolo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect_refused() {  # what-the-error-names args...
    local names="$1"
    shift
    local err out
    out=$("$trevolo" "$@" 2>"$work/err")
    local status=$?
    err=$(cat "$work/err")
    if [[ $status -ne 2 || -n "$out" || $(printf '%s\n' "$err" | wc -l) -ne 1 ||
        "$err" != *"$names"* ]]; then
        echo "FAIL: trevolo $* -> status $status, stderr '$err', want status 2 and one line" \
            "naming '$names'"
        failures=$((failures + 1))
    fi
}

script="$work/ok.script"
printf 'wait 1\ndump\n' >"$script"
printf 'wait 1e300\n' >"$work/huge.script"
printf 'wait 86401\n' >"$work/day.script"
printf 'wait 1\ntap hand 0x1\n' >"$work/hex.script"

for seed in 010 0x10 99999999999999999999 -1 +1 1e3 "" " 1"; do
    expect_refused "--seed" sim --deals 1 --seed "$seed"
    expect_refused "--seed" script "$script" --seed "$seed"
    expect_refused "--seed" --seed "$seed"
done
for players in 04 0x4 +4 3 4.0; do
    expect_refused "--players" sim --deals 1 --players "$players"
    expect_refused "--players" script "$script" --players "$players"
    expect_refused "--players" --players "$players"
done
for deals in 0 010 10000001 1e3 -5; do
    expect_refused "--deals" sim --deals "$deals"
done
for matches in 0 010 1000001 1e3 -5; do
    expect_refused "--matches" sim --matches "$matches"
done
expect_refused "--matches" sim --matches 2 --deals 3
for code in 0x1b +5 010 "" 109 1e1; do
    expect_refused "cards" rules judge 12 "$code"
    expect_refused "cards" rules split 12 "$code"
    expect_refused "--keep" rules discard 12 13 --keep "$code"
done
for size in 0x10 1920x 1920x1080x1 +1920x1080 1920x01080 99999x10 x1080 1920x0 "" "1920 x1080"; do
    expect_refused "--size" script "$script" --size "$size"
    expect_refused "--size" --size "$size"
done
expect_refused "seconds" script "$work/huge.script"
expect_refused "86400" script "$work/day.script"
expect_refused "line 2" script "$work/hex.script"
expect_refused "folder" script "$work"
expect_refused "--speed" script "$script" --window --speed 1e9
expect_refused "--speed" script "$script" --speed 5
expect_refused "--after" --after 0x5

exit $((failures > 0))
