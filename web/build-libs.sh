#!/usr/bin/env bash
# Builds, once, the C libraries the browser build links: SDL2, SDL2_ttf with
# FreeType, SDL2_mixer, SDL2_image, SQLite and GoogleTest, from Debian's own
# source packages, with Debian's emscripten. The result is cached outside the
# build folder, keyed by the library versions and the flags; a second run with
# the same key does nothing. Prints the prefix folder on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
flags="-pthread -O2"
jobs=${CARDOVA_JOBS:-8}
# Debian's versions; the key changes when the archive moves on.
sources=(libsdl2 libsdl2-ttf freetype libsdl2-mixer libsdl2-image sqlite3)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/cardova-web
mkdir -p "$cache"

# A private apt configuration: the system's source lists and state stay untouched.
apt_state=$cache/apt
mkdir -p "$apt_state/lists/partial"
echo "deb-src http://deb.debian.org/debian bookworm main" > "$apt_state/sources.list"
apt_opts=(-o Dir::Etc::sourcelist="$apt_state/sources.list" -o Dir::Etc::sourceparts=-
          -o Dir::State::lists="$apt_state/lists" -o Debug::NoLocking=1)
if [ ! -e "$apt_state/updated" ]; then
  apt-get "${apt_opts[@]}" update -qq
  touch "$apt_state/updated"
fi

versions=""
for s in "${sources[@]}"; do
  v=$(apt-cache "${apt_opts[@]}" showsrc "$s" | awk '/^Version:/ && !v {v = $2} END {print v}')
  [ -n "$v" ] || { echo "web: no source package $s" >&2; exit 1; }
  versions+="$s=$v "
done
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
emcc_version=$(emcc --version | sed -n 1p)
recipe=1  # raise when the way the libraries are built below changes
key=$(printf '%s|%s|%s|%s|%s' "$versions" "$gtest_version" "$emcc_version" "$flags" "$recipe" | sha256sum | cut -c1-16)
prefix=$cache/libs-$key
if [ -e "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/src-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
echo "web: building the libraries into $prefix (SDL2's configure takes some minutes)" >&2
(cd "$work" && apt-get "${apt_opts[@]}" source -qq "${sources[@]}" >/dev/null 2>&1) || {
  echo "web: apt-get source failed (is dpkg-dev installed?)" >&2; exit 1; }
srcdir() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

export CFLAGS="$flags" CXXFLAGS="$flags" LDFLAGS="-pthread"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
cm() {  # cmake project with emscripten
  local src=$1; shift
  emcmake cmake -S "$src" -B "$src/build-em" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
  cmake --build "$src/build-em" -j "$jobs" >/dev/null
  cmake --install "$src/build-em" >/dev/null
}

# SDL2: its CMake build runs its many checks through emcc.
cm "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON -DSDL_THREADS=ON
echo "web: SDL2 built" >&2
cm "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cm "$(srcdir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
cm "$(srcdir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
cm "$(srcdir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_PNG=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
echo "web: SDL2_ttf, FreeType, SDL2_mixer, SDL2_image built" >&2

# SQLite: the single-file amalgamation is made from the source tree with tclsh.
sq=$(srcdir sqlite3)
(cd "$sq" && mkdir -p bld && cd bld && ../configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null 2>&1)
emcc $flags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5=0 \
  -c "$sq/bld/sqlite3.c" -o "$work/sqlite3.o"
mkdir -p "$prefix/lib" "$prefix/include"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sq/bld/sqlite3.h" "$sq/bld/sqlite3ext.h" "$prefix/include/"
echo "web: SQLite built" >&2

# GoogleTest from Debian's own sources, for the unit tests under node.
gt=$work/googletest
cp -r /usr/src/googletest "$gt"
cm "$gt" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF
echo "web: GoogleTest built" >&2

rm -rf "$work"
touch "$prefix/.done"
echo "$prefix"
