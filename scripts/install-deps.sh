#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build needs and is missing.
# With --web, also what the browser build and its tests need.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcurl4-openssl-dev libtweeny-dev
  fonts-dejavu-core fonts-dejavu-extra ca-certificates tzdata openssl
  librsvg2-dev kdegames-card-data-kf5
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)

if [ "${1:-}" = "--web" ]; then
  # emscripten and its tools; apt-get source (dpkg-dev) and tclsh for the
  # libraries' own sources; fonttools to cut the fonts; brotli to compress
  # the site; node and npm for the browser test's driver; chromium to run it.
  packages+=(emscripten binaryen dpkg-dev tcl python3-fonttools python3-brotli fonts-dejavu-extra chromium)
  # A machine with a node of its own (and its npm) keeps it.
  command -v node > /dev/null || packages+=(nodejs)
  command -v npm > /dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
