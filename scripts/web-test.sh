#!/usr/bin/env bash
# Builds the phone front end and runs its browser tests: Playwright (npm playwright-core)
# driving Debian's Chromium headless as a phone held sideways. With TREVOLO_FULL=1 the
# long ones too. --measure prints download size, first-frame and frame times instead;
# --measure-esperto the frame times of four Esperto seats beside four Normale ones.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web

scripts/web-build.sh

npm_root=$out/npm
mkdir -p "$npm_root"
if ! cmp -s web/package.json "$npm_root/package.json" || [[ ! -d $npm_root/node_modules ]]; then
    cp web/package.json "$npm_root/package.json"
    (cd "$npm_root" && npm install --no-audit --no-fund --loglevel=error)
fi

export TREVOLO_NPM_ROOT=$npm_root
export TREVOLO_WEB_DIST=$out/dist
export TREVOLO_WEB_SHOTS=$out/screenshots
if [[ "${1:-}" == "--measure" ]]; then
    exec node web/tests/measure.mjs
fi
if [[ "${1:-}" == "--measure-esperto" ]]; then
    exec node web/tests/esperto-frames.mjs
fi
# A test that fails before closing its browser leaves node waiting on it: the bound turns
# that into a failed run instead of one that never ends.
timeout --kill-after=30 1500 node --test --test-concurrency=1 web/tests/ web/serve.test.mjs
echo "Screenshots in $TREVOLO_WEB_SHOTS"
