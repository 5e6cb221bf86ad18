#!/usr/bin/env bash
# Two self-play processes on one data folder at once: the statistics count every deal of
# both.
#   SharedFolderTest.sh TREVOLO [DEALS_EACH]
set -u
trevolo="$1"
deals="${2:-1000}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for seed in 1 2; do
    "$trevolo" sim --players 2 --deals "$deals" --seed "$seed" --no-check --data-dir "$dir" \
        >"$dir/summary$seed" 2>/dev/null &
done
wait

empty=0
for seed in 1 2; do
    value=$(grep -o '"emptyStock":[0-9]*' "$dir/summary$seed" | cut -d: -f2)
    if [[ -z "$value" ]] || ! grep -q '"violations":0' "$dir/summary$seed"; then
        echo "FAIL: run $seed: $(cat "$dir/summary$seed")"
        exit 1
    fi
    empty=$((empty + value))
done
mapfile -t lines <"$dir/stati2"
want=$((2 * deals))
if [[ "${lines[0]}" != "$want" || $((lines[1] + lines[2] + empty)) -ne $want ]]; then
    echo "FAIL: stati2 holds ${lines[*]}, want $want deals, $((want - empty)) of them won"
    exit 1
fi
echo "stati2: ${lines[*]} after two runs of $deals deals"
