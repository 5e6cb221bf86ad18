#!/usr/bin/env bash
# A data folder that cannot be written: sim still plays and says so once on stderr, naming
# the folder; script logs it in its dump. Either way the run ends with status 0.
set -u
trevolo="$1"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
printf 'wait 30\ndump\n' >"$work/ok.script"
touch "$work/file"
mkdir "$work/locked" && chmod 555 "$work/locked"
# Root writes in any folder it may enter; no one creates a folder in /proc.
locked=$work/locked
[[ $(id -u) -eq 0 ]] && locked=/proc
ln -s "$work/loop" "$work/loop"
failures=0

for dir in "$work/file" "$locked" "$work/loop"; do
    "$trevolo" sim --deals 1 --seed 2 --data-dir "$dir" >"$work/out" 2>"$work/err"
    status=$?
    said=$(tr '\r' '\n' <"$work/err" | grep -c '^trevolo: ')
    if [[ $status -ne 0 || $said -ne 1 ]] || ! grep -qF -- "--data-dir \"$dir\"" "$work/err" ||
        ! grep -q '"deals":1' "$work/out"; then
        echo "FAIL: sim --data-dir $dir -> status $status, stderr: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
    "$trevolo" script "$work/ok.script" --data-dir "$dir" >"$work/out" 2>"$work/err"
    status=$?
    if [[ $status -ne 0 || -s $work/err ]] || ! grep -q 'STATISTICHE NON SALVATE' "$work/out"; then
        echo "FAIL: script --data-dir $dir -> status $status, stderr: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
done

# A folder that takes files hears nothing.
"$trevolo" sim --deals 1 --seed 2 --data-dir "$work/good" >/dev/null 2>"$work/err"
if tr '\r' '\n' <"$work/err" | grep -q '^trevolo: '; then
    echo "FAIL: sim on a good folder said: $(cat "$work/err")"
    failures=$((failures + 1))
fi
exit $((failures > 0))
