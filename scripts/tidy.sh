#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over src/ and tools/, in parallel, reading
# the native build's compile_commands.json (build/, or the folder given). Prints each finding
# once and fails if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -f $build/compile_commands.json ]] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
run-clang-tidy -p "$build" -j "${TREVOLO_JOBS:-$(nproc)}" -quiet "^$PWD/(src|tools)/" \
    >"$out" 2>&1 || status=$?
# A header's findings come once for every file that includes it: keep each the first time.
sed 's/\x1b\[[0-9;]*m//g' "$out" |
    grep -v -e '^clang-tidy-[0-9]* ' -e '^[0-9]* warnings\? generated\.$' \
        -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' |
    awk '/: (warning|error): / { keep = !seen[$0]++ } keep' >"$out.report" || true
findings=$(grep -c -E ': (warning|error): ' "$out.report" || true)
cat "$out.report"
rm -f "$out.report"
if ((findings)); then
    echo "clang-tidy: $findings finding(s)" >&2
    exit 1
fi
if ((status)); then
    echo "clang-tidy failed (status $status)" >&2
    exit 1
fi
echo "clang-tidy: clean"
