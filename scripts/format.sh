#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format (Debian 12's clang-format 14).
# With --check it changes nothing, lists the files that are not formatted and fails if any.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
[[ "${1:-}" == "--check" ]] && check=1

files=$(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if ((check)); then
    unformatted=$(printf '%s\n' "$files" | xargs -P "$(nproc)" -I{} \
        sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} | sort)
    if [[ -n $unformatted ]]; then
        echo "Not formatted (run scripts/format.sh):" >&2
        printf '  %s\n' $unformatted >&2
        exit 1
    fi
else
    printf '%s\n' "$files" | xargs -P "$(nproc)" clang-format -i
fi
