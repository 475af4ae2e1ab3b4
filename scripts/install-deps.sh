#!/usr/bin/env bash
# Installs every Debian 12 package that building, running, testing and benchmarking Ostrelo
# needs. Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache git pkg-config clang-format
  # fast linkers (the build picks mold, else lld)
  mold lld
  # Qt 6 (Quick, Controls, Pdf, Network, WebSockets, HttpServer, Svg, SQLite, Linguist)
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml-workerscript qml6-module-qtquick-pdf
  qml6-module-qtcore qml6-module-qt-labs-qmlmodels qml6-module-qttest
  qt6-pdf-dev qt6-websockets-dev qt6-httpserver-dev qt6-svg-dev libqt6sql6-sqlite
  qt6-l10n-tools qt6-tools-dev-tools qt6-tools-dev libqt6opengl6-dev qt6-translations-l10n
  # async, secrets, locale data
  qcoro-qt6-dev qtkeychain-qt6-dev libicu-dev
  # fonts bundled into the application
  fonts-inter fonts-jetbrains-mono fonts-material-design-icons-iconfont
  # headless rendering and image/PDF inspection
  libgl1-mesa-dri xvfb xauth poppler-utils imagemagick
  # the yardstick of the photo preparation benchmark
  libvips-tools
  # tests, benchmarks, sanitizers
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  # the hosted service's SQL, tested on a throw-away PostgreSQL 15 cluster
  postgresql-15 python3
  # the fake service on the real schema talks to that cluster through libpq
  libpq-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
