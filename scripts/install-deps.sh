#!/usr/bin/env bash
# Installs every Debian package Tarnwick needs to build, test and run.
# Safe to run again: packages already present are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtmultimedia qml6-module-qtcore
  qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects
  qt6-multimedia-dev qt6-networkauth-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  ffmpeg libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  espeak-ng
  librubberband-dev libqrencode-dev nlohmann-json3-dev libcpp-httplib-dev qtkeychain-qt6-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly
  xvfb xauth fonts-dejavu-core gnome-keyring libsecret-1-0 dbus dbus-x11 pulseaudio imagemagick xdotool
  xdg-utils
  at-spi2-core python3-pyatspi desktop-file-utils appstream
  xclip python3-dbus python3-gi
  chromium-headless-shell python3-websocket zbar-tools curl
  libgtest-dev libgmock-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
