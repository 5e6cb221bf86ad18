#!/usr/bin/env bash
# Records the game's behaviour, to compare two builds with `diff -r`: the dump of every test
# script (tests/*/scripts, each with the options on its `#= ` line) and the `trevolo sim`
# summaries of fixed seeds, two and four players, with and without the monkey, and the Esperto
# against Normale and against itself. Wall-clock figures are left out; everything else must
# stay byte for byte. tests/baseline holds the recording that CTest compares every build with.
#
#   scripts/record-baseline.sh OUTDIR [TREVOLO]   (TREVOLO: default build/src/app/trevolo)
set -u
cd "$(dirname "$0")/.."
if (($# < 1)); then
    echo "usage: scripts/record-baseline.sh OUTDIR [TREVOLO]" >&2
    exit 2
fi
out=$1
bin=${2:-build/src/app/trevolo}
if [[ ! -x $bin ]]; then
    echo "record-baseline: no trevolo at $bin (build first, or name it)" >&2
    exit 2
fi
bin=$(realpath "$bin")
mkdir -p "$out"

strip_wall() { sed -E 's/"wall[A-Za-z_]*":[0-9.e+-]+,?//g'; }
for f in tests/match/scripts/*.script tests/desktop/scripts/*.script tests/aids/scripts/*.script; do
    opts=$(grep -m1 '^#= ' "$f" | sed 's/^#= //')
    name=$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f" .script)
    data=$(mktemp -d)
    # $opts is a list of options: split on purpose.
    # shellcheck disable=SC2086
    "$bin" script "$f" $opts --data-dir "$data" 2>/dev/null >"$out/$name.dump"
    echo "rc=$?" >>"$out/$name.dump"
    rm -rf "$data"
done
for players in 2 4; do
    for seed in 1 7 42 1607 9; do
        "$bin" sim --players $players --deals 40 --seed $seed 2>/dev/null | strip_wall \
            >"$out/sim-$players-$seed.json"
        "$bin" sim --players $players --deals 20 --seed $seed --monkey 2>/dev/null | strip_wall \
            >"$out/monkey-$players-$seed.json"
    done
done
for seed in 1 7; do
    "$bin" sim --players 2 --deals 20 --seed $seed --levels esperto,normale --swap 2>/dev/null |
        strip_wall >"$out/esperto-2-$seed.json"
    "$bin" sim --players 4 --deals 20 --seed $seed --levels normale,esperto,normale,normale \
        --swap 2>/dev/null | strip_wall >"$out/esperto-4-$seed.json"
    "$bin" sim --players 2 --deals 10 --seed $seed --levels esperto,esperto 2>/dev/null |
        strip_wall >"$out/esperto-esperto-2-$seed.json"
done
# Points matches to 101, the Normale at every seat.
for players in 2 4; do
    "$bin" sim --players $players --matches 10 --seed 1 2>/dev/null | strip_wall \
        >"$out/points-$players-1.json"
done
echo "Recorded $(ls "$out" | wc -l) files in $out"
