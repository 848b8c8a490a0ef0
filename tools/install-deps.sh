#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, but only
# those that are missing, so a prepared machine is left alone.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
    dbus dbus-x11 xvfb xauth x11-utils xdotool fonts-dejavu-core fonts-liberation
    python3 locales qt6-translations-l10n
    scdoc xdg-utils libfile-mimeinfo-perl shared-mime-info desktop-file-utils appstream
    libglib2.0-bin libsqlite3-dev libpng-dev nlohmann-json3-dev libcpp-httplib-dev prometheus
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests check that numbers keep their decimal point in a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen
fi
