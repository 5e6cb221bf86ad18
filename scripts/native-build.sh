#!/usr/bin/env bash
# Configures build/ the one way ./play and ./check both use (warnings fail the build), so
# neither rebuilds what the other built, and builds the targets given: all of them when
# none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREVOLO_WERROR=ON >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j "${TREVOLO_JOBS:-$(nproc)}" "${targets[@]}"
