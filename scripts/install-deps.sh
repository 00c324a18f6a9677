#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present.
# With arm64 or armhf: also what the build for that ARM processor needs (the architecture added to dpkg,
# the cross compilers, user-mode emulation, and that architecture's development packages).
set -euo pipefail
arch=${1:-}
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
# The libraries the game, its tests and the generator's tests link, for the ARM processor. SDL_mixer's
# development package pulls in JACK's; libjack-dev is named so that apt takes the same JACK as the build
# machine's, which is co-installable, rather than the other one.
target_packages=(
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libjack-dev
    libcurl4-openssl-dev libjsoncpp-dev libpugixml-dev zlib1g-dev
    libgtest-dev libgmock-dev
    libcairo2-dev libwebp-dev libvorbis-dev libogg-dev libharfbuzz-dev
)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
case "$arch" in
    "") ;;
    arm64 | armhf)
        packages+=(qemu-user "crossbuild-essential-$arch")
        for p in "${target_packages[@]}"; do
            packages+=("$p:$arch")
        done
        if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
        fi
        ;;
    *)
        echo "usage: scripts/install-deps.sh [arm64|armhf]" >&2
        exit 2
        ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
