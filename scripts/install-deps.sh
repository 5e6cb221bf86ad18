#!/usr/bin/env bash
# Installs what building, playing and testing need, on Debian 12. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format clang-tidy
    libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libcairo2-dev libpng-dev fonts-dejavu-core
    xvfb xauth xdotool imagemagick
    # xprop reads window properties, openbox manages full-screen windows in the window tests.
    x11-utils openbox
)
if [[ "${1:-}" == "--web" ]]; then
    # emscripten's optimiser needs node's acorn; python3 makes placeholder art and packs the
    # page; the page's sounds are Opus with an MP3 twin for browsers without Opus.
    packages+=(emscripten node-acorn chromium brotli python3 opus-tools lame)
    # A node that ships its own npm (as NodeSource's does) conflicts with Debian's npm.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
