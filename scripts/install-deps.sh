#!/usr/bin/env bash
# Installs every Debian 12 package that building, running, testing and benchmarking Ostrelo
# needs. Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache git pkg-config clang-format
  # fast linkers (the build picks mold, else lld)
  mold lld
  # Qt 6 (Quick, Controls, Pdf, Network, WebSockets, HttpServer, Svg, SQLite, Linguist; Print
  # Support comes with qt6-base-dev, Qt PDF with qt6-pdf-dev)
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
  # electronic invoices: the XML inside the PDF (libqpdf); checked offline against the schema
  # (xmllint), the business rules (Saxon-HE), the PDF structure (qpdf) and PDF/A (PDFBox)
  libqpdf-dev qpdf libxml2-utils libsaxonhe-java default-jre-headless
  # the exports as typed spreadsheets (.xlsx)
  libxlsxwriter-dev
  libpdfbox2-java libactivation-java libjaxb-api-java
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Node.js and npm run the official JavaScript client against the fake service (tests/js_client);
# a Node.js that is already there (another packaging of it, with its own npm) is kept.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  for p in nodejs npm; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
else
  echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The JavaScript client of the tests, at the versions of its package-lock.json; skipped when
# node_modules already matches the lock file.
js_client="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/js_client"
if [ -f "$js_client/package-lock.json" ]; then
  if ! cmp -s "$js_client/package-lock.json" "$js_client/node_modules/.package-lock.json.installed"; then
    echo "install-deps: npm ci in tests/js_client"
    # Without the npm registry the build and every other test still run; the JavaScript
    # client's test then reports itself skipped, saying why.
    (cd "$js_client" && npm ci --no-audit --no-fund --loglevel=error &&
      cp package-lock.json node_modules/.package-lock.json.installed) ||
      echo "install-deps: WARNING: npm ci failed; tst_js_client will be skipped" >&2
  fi
fi
