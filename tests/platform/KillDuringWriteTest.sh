#!/usr/bin/env bash
# Self-play on a data folder, killed at random moments while it writes its statistics and
# preferences: no file is ever torn, and the next start removes what the killed writes left.
#   KillDuringWriteTest.sh TREVOLO [KILLS]
set -u
trevolo="$1"
kills="${2:-100}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
leftovers_seen=0

whole_statistics() {  # file: five decimal lines
    [[ ! -e "$1" ]] && return 0
    [[ $(wc -l <"$1") -eq 5 ]] && ! grep -qvE '^(0|-?[1-9][0-9]*)$' "$1"
}

whole_preferences() {  # file: one JSON object, from its "{" to its "}"
    [[ ! -e "$1" ]] && return 0
    [[ $(head -c 1 "$1") == "{" && $(tail -n 1 "$1") == "}" ]]
}

for ((i = 1; i <= kills; i++)); do
    "$trevolo" sim --players $((i % 2 ? 2 : 4)) --deals 10000000 --no-check --seed "$i" \
        --data-dir "$dir" >/dev/null 2>&1 &
    pid=$!
    sleep "0.$(printf '%02d' $((RANDOM % 12 + 3)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    for f in "$dir/stati2" "$dir/stati4"; do
        if ! whole_statistics "$f"; then
            echo "FAIL: kill $i left a torn $f: $(tr '\n' ' ' <"$f")"
            failures=$((failures + 1))
        fi
    done
    if ! whole_preferences "$dir/prefs.json"; then
        echo "FAIL: kill $i left a torn prefs.json"
        failures=$((failures + 1))
    fi
    leftovers_seen=$((leftovers_seen + $(find "$dir" -name '*.tmp*' | wc -l)))
done

# One clean start and a short run: nothing of the killed writes is left.
"$trevolo" sim --players 2 --deals 1 --no-check --data-dir "$dir" >/dev/null 2>&1
left=$(find "$dir" -name '*.tmp*')
if [[ -n "$left" ]]; then
    echo "FAIL: temporary files left after a clean start: $left"
    failures=$((failures + 1))
fi
echo "$kills kills, $leftovers_seen temporary files seen between them, $failures failures"
exit $((failures > 0))
