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
python3 web/tools/placeholder_assets.py <(cat src/platform/ResourceCatalog.cpp \
    src/platform/ResourceCatalog.h) "$placeholders"
generated=$root/build/assets
if [[ ! -f $generated/.stamp && -f tools/assetgen/CMakeLists.txt ]]; then
    host=$root/build-webhost
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVOLO_DESKTOP=OFF \
        -DTREVOLO_TESTS=OFF -DTREVOLO_BENCH=OFF >/dev/null
    cmake --build "$host" --target trevolo_assets -j "${TREVOLO_JOBS:-$(nproc)}"
    generated=$host/assets
fi

rm -rf "$dist"
mkdir -p "$dist/assets"
cp web/index.html web/trevolo-page.js web/manifest.webmanifest "$dist/"
cp "$out/src/platform/web/trevolo.js" "$out/src/platform/web/trevolo.wasm" "$dist/"
cp -r "$placeholders/Png" "$placeholders/Sounds" "$dist/assets/"
if [[ -d $generated ]]; then
    cp -r "$generated/Png" "$generated/Sounds" "$dist/assets/"
fi
# Large images (the felt, the backgrounds, the panels) download as WebP, several times
# smaller; the page learns the new names from substitutes.json.
(
    cd "$dist/assets"
    echo "{"
    first=1
    while IFS= read -r png; do
        webp=${png%.png}.webp
        convert "$png" -quality 85 -define webp:alpha-quality=100 "$webp"
        rm "$png"
        ((first)) || echo ","
        first=0
        printf '  "%s": "%s"' "$png" "$webp"
    done < <(find Png -name '*.png' -size +100k | sort)
    echo
    echo "}"
) >"$dist/assets/substitutes.json"

mkdir -p "$dist/icons"
# The icons are the SVG drawn by the browser the tests use anyway.
for size in 192 512; do
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
        --default-background-color=00000000 --window-size=$size,$size \
        --screenshot="$dist/icons/icon-$size.png" "file://$root/web/icon.svg" >/dev/null 2>&1
done

# The service worker caches exactly this build's files, under a name that changes with them.
(cd "$dist" && find . -type f ! -name sw.js | sed 's|^\./||' | sort) >"$out/files.txt"
version=$(cd "$dist" && sort "$out/files.txt" | xargs sha256sum | sha256sum | cut -c1-16)
{
    echo "const CACHE = 'trevolo-$version';"
    echo "const FILES = ["
    echo "    './',"
    sed "s|.*|    './&',|" "$out/files.txt"
    echo "];"
    cat web/sw-body.js
} >"$dist/sw.js"

echo "Built $dist ($(du -sh "$dist" | cut -f1))"
if ((serve)); then
    exec node web/serve.mjs "$dist" "${TREVOLO_WEB_PORT:-8080}"
fi
