#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config ccache
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libcurl4-openssl-dev libjsoncpp-dev libpugixml-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcairo2-dev libwebp-dev libvorbis-dev libogg-dev libharfbuzz-dev
    fonts-liberation fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-lohit-deva
    openjdk-17-jdk-headless
    dpkg-dev desktop-file-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
