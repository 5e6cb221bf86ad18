#!/usr/bin/env bash
# Builds the phone front end into build-web/dist: the WebAssembly module, the page, the
# art and sounds, the manifest and the offline service worker. With --serve it then
# serves the folder on localhost and prints the address.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
dist=$out/dist
serve=0
[[ "${1:-}" == "--serve" ]] && serve=1

scripts/install-deps.sh --web
# Debian's emscripten runs its JavaScript optimiser on node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Header-only libraries, copied apart from the host's /usr/include, which must not be on
# the cross compiler's path.
deps=$out/deps
mkdir -p "$deps/include" "$deps/share/cmake"
cp -r /usr/include/nlohmann /usr/include/CLI "$deps/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$deps/share/cmake/"

# clang 14 warns that its <experimental/coroutine> will go away; it is all its libc++ has.
emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CXX_FLAGS="-Wno-deprecated-experimental-coroutine" \
    -Dnlohmann_json_DIR="$deps/share/cmake/nlohmann_json" \
    -DCLI11_DIR="$deps/share/cmake/CLI11" >/dev/null
cmake --build "$out" --target trevolo_wasm -j "${TREVOLO_JOBS:-$(nproc)}"

# The art is rendered by the native asset generator: the native build's (build/assets)
# when it has run, else our own native build of the generator. Anything missing gets a
# plain placeholder.
placeholders=$out/placeholder-assets
python3 web/tools/placeholder_assets.py <(cat src/resources/GameCatalog.cpp \
    src/resources/GameCatalog.h) "$placeholders"
generated=$root/build/assets
if [[ ! -f $generated/.stamp && -f tools/assetgen/CMakeLists.txt ]]; then
    host=$root/build-webhost
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVOLO_DESKTOP=OFF \
        -DTREVOLO_TESTS=OFF -DTREVOLO_BENCH=OFF >/dev/null
    cmake --build "$host" --target trevolo_assets -j "${TREVOLO_JOBS:-$(nproc)}"
    generated=$host/assets
fi

rm -rf "$dist"
stage=$out/stage
rm -rf "$stage"
mkdir -p "$dist/icons" "$stage"
cp -r "$placeholders/Png" "$placeholders/Sounds" "$stage/"
if [[ -d $generated ]]; then
    cp -r "$generated/Png" "$generated/Sounds" "$stage/"
fi

# The icons are the SVG drawn by the browser the tests use anyway.
for size in 192 512; do
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
        --default-background-color=00000000 --window-size=$size,$size \
        --screenshot="$dist/icons/icon-$size.png" "file://$root/web/icon.svg" >/dev/null 2>&1
done

# Art at phone density, Opus and MP3 sounds, content-hashed names, the page with its table
# of files, and the offline worker; see the script.
python3 web/tools/package_web.py src/resources/GameCatalog.cpp "$stage" \
    "$out/src/app" web "$dist" >/dev/null

echo "Built $dist ($(du -sh "$dist" | cut -f1))"
if ((serve)); then
    exec node web/serve.mjs "$dist" "${TREVOLO_WEB_PORT:-8080}"
fi
