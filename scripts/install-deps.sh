#!/usr/bin/env bash
# Installs the Debian packages Pathwick needs to build, test and run, if any is missing.
set -euo pipefail

packages=(
    cmake make g++ pkg-config clang-format-14
    qt6-base-dev libgl-dev libfontconfig-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcrypt-dev
    libsmbclient-dev samba smbclient
    fonts-wqy-microhei fonts-arphic-ukai fonts-arphic-uming
    qt6-translations-l10n
    xvfb xauth xdotool x11-utils x11-apps netpbm
    dpkg-dev file appstream desktop-file-utils
    clang libclang-rt-14-dev
    libxlsxwriter-dev python3-openpyxl chromium
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
