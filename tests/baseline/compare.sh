#!/usr/bin/env bash
# Records this build's behaviour and compares it with the recording kept beside this file.
# A difference is either a fault or a change of behaviour meant by its commit; such a commit
# records anew: scripts/record-baseline.sh tests/baseline/recorded
#
#   tests/baseline/compare.sh TREVOLO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$here/../../scripts/record-baseline.sh" "$out/now" "$1" >/dev/null
diff -r "$here/recorded" "$out/now"
echo "The behaviour matches the recording ($(ls "$out/now" | wc -l) files)"
