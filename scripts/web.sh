#!/usr/bin/env bash
# The game in a phone's browser. Installs what is missing (Debian's packages,
# and the C libraries built once from Debian's own sources into a cache),
# builds the site into build-web/site/, and serves it on
# http://127.0.0.1:8000/ with the cross-origin isolation headers threads need.
#   --port N       serve on another port
#   --build-only   build, do not serve
set -euo pipefail
cd "$(dirname "$0")/.."

port=8000
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --build-only) serve=0; shift ;;
    *) echo "usage: $0 [--port N] [--build-only]" >&2; exit 2 ;;
  esac
done
case "$port" in ''|*[!0-9]*) echo "web: --port: \"$port\" is not a port number" >&2; exit 2 ;; esac

scripts/install-deps.sh --web
export NODE_PATH=/usr/share/nodejs
jobs=${CARDOVA_JOBS:-8}
libs=$(web/build-libs.sh | tail -1)

out=build-web
data=$out/data
site=$out/site
mkdir -p "$data/fonts" "$site"

# The four faces the game draws with, cut to the characters it can draw.
chars=$(/usr/bin/python3 web/font-chars.py .)
for face in DejaVuSans DejaVuSans-Bold DejaVuSansCondensed DejaVuSansCondensed-Bold; do
  src=/usr/share/fonts/truetype/dejavu/$face.ttf
  dst=$data/fonts/$face.ttf
  if [ ! -e "$dst" ] || [ "$src" -nt "$dst" ] || [ web/font-chars.py -nt "$dst" ]; then
    /usr/bin/python3 -m fontTools.subset "$src" --unicodes="$chars" --output-file="$dst" \
      --layout-features='*' --no-hinting --desubroutinize
  fi
done

emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DCARDOVA_WEB_LIBS="$libs" \
  -DCARDOVA_WEB_DATA="$PWD/$data" > /dev/null
cmake --build "$out/cmake" --target cardova -j "$jobs"

# The site: the page, the program, its data, the settings, the manifest, the
# icons and the service worker that keeps them all for offline starts.
cp web/site/manifest.webmanifest web/site/settings.json "$site/"
# The page, with the splash's title drawn in outlines of the game's own faces.
title=$(/usr/bin/python3 web/shell-title.py "$data/fonts")
/usr/bin/python3 -c 'import sys; page = open(sys.argv[1]).read(); open(sys.argv[2], "w").write(page.replace("<!-- @TITLE@ -->", sys.argv[3]))' \
  web/site/index.html "$site/index.html" "$title"
for f in cardova.js cardova.wasm cardova.data cardova.worker.js; do cp -p "$out/cmake/$f" "$site/"; done
cp "$out/cmake/remote-settings.json" "$site/"
: > "$site/probe.txt"
[ -e "$site/icon-512.png" ] && [ "$site/icon-512.png" -nt web/make-icons.py ] || /usr/bin/python3 web/make-icons.py "$site" 192 512
files=(index.html cardova.js cardova.wasm cardova.data cardova.worker.js manifest.webmanifest settings.json
       remote-settings.json icon-192.png icon-512.png)
# Compressed copies beside the large files, for a host to send compressed:
# brotli to the browsers that take it (a fifth smaller), gzip to the others.
for f in cardova.js cardova.wasm cardova.data; do
  [ "$site/$f.br" -nt "$site/$f" ] && [ "$site/$f.gz" -nt "$site/$f" ] && continue
  gzip -9 -n -c "$site/$f" > "$site/$f.gz"
  /usr/bin/python3 -c 'import brotli, sys; open(sys.argv[1] + ".br", "wb").write(brotli.compress(open(sys.argv[1], "rb").read(), quality=11))' "$site/$f"
done
version=$(cd "$site" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/[${list%,}]/" web/site/sw.js > "$site/sw.js"
echo "web: the site is in $site (build $version)"

if [ "$serve" = 1 ]; then
  exec /usr/bin/python3 web/serve.py --port "$port" --dir "$site"
fi
