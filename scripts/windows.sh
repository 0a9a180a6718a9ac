#!/usr/bin/env bash
# Builds Cadrix for 64-bit Windows, runs every test program under Wine,
# renders the gallery and makes the portable folder dist/Cadrix-<version>-win64.zip.
#
#   scripts/windows.sh          everything
#   scripts/windows.sh deps     only the Windows builds of Qt, pugixml and GoogleTest
#
# Qt, pugixml and GoogleTest come from Debian's source packages, the compiler
# and Wine from Debian's binary packages. They are built once into a cache
# outside the work tree (CADRIX_WINDOWS_CACHE, default ~/.cache/cadrix), one
# folder per source version and configuration; a build only becomes a cache
# entry when it finished, so an interrupted one is built again, never reused.
#
# Every step writes its log into build-win/logs/; a failing step stops the
# script with the step's name and its log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
what=${1:-all}

cache=${CADRIX_WINDOWS_CACHE:-$HOME/.cache/cadrix}
build=$root/build-win
logs=$build/logs
jobs=$(nproc)
mkdir -p "$cache" "$logs"
export CCACHE_DIR=${CCACHE_DIR:-$cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

started=$SECONDS
# Runs "$@" with its output in logs/<name>.log; stops the script when it fails.
step() {
  local name=$1
  shift
  local log=$logs/$name.log
  local t0=$SECONDS
  echo "== $name"
  if ! "$@" >"$log" 2>&1; then
    echo "Windows build: step '$name' failed; its log is $log" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
  echo "   $name: $((SECONDS - t0)) s"
}

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

install_packages() {
  local packages=(
    g++-mingw-w64-x86-64 cmake ninja-build ccache dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    wine wine64 xvfb xauth fonts-wine zip unzip
  )
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
  fi
}

# apt-get source needs a deb-src entry for the same archive the binaries come from.
enable_sources() {
  if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local src=/etc/apt/sources.list.d/debian.sources
    if [ -f "$src" ]; then
      sed 's/^Types: deb$/Types: deb-src/' "$src" | $SUDO tee /etc/apt/sources.list.d/cadrix-deb-src.sources >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        | $SUDO tee /etc/apt/sources.list.d/cadrix-deb-src.list >/dev/null
    fi
    $SUDO apt-get update
  fi
}

# Unpacks Debian's source package $1 at version $2 into $3 (patches applied).
fetch_source() {
  local package=$1 version=$2 into=$3
  rm -rf "$into" && mkdir -p "$into"
  (cd "$into" && apt-get source --only-source "$package=$version")
}

toolchain=$root/scripts/windows/mingw-toolchain.cmake
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo none)

# The Qt modules the project uses (Core, Gui, Widgets, Network, Test) with the
# Windows and offscreen platforms, the bundled third-party libraries, and
# nothing that needs OpenGL, SQL or D-Bus. Debian's tarball lacks the tablet
# headers, so tablet events are off.
qt_options=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_opengles2=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_openssl=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
  -DFEATURE_freetype=ON -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF
)
qt_key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(cat "$toolchain")" | sha256sum | cut -c1-12)
prefix=$cache/win64-qt-${qt_version//[^0-9A-Za-z.]/_}-$qt_key

build_qt() {
  local work=$cache/work-qt
  fetch_source qt6-base "$qt_version" "$work/src"
  local srcdir
  srcdir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  cmake -S "$srcdir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix.part" \
    "${qt_options[@]}"
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
  rm -rf "$work"
}

build_pugixml() {
  local work=$cache/work-pugixml version
  version=$(dpkg-query -W -f='${Version}' libpugixml-dev 2>/dev/null || apt-cache policy libpugixml-dev | awk '/Candidate/ {print $2}')
  fetch_source pugixml "$version" "$work/src"
  local srcdir
  srcdir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'pugixml-*' | head -n 1)
  cmake -S "$srcdir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix.part"
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
  rm -rf "$work"
}

build_googletest() {
  local work=$cache/work-googletest
  rm -rf "$work"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix.part"
  cmake --build "$work" --parallel "$jobs"
  cmake --install "$work"
  rm -rf "$work"
}

step packages install_packages
# The key names the installed Qt version, known only once the packages are in.
if [ "$qt_version" = none ]; then
  exec "$0" "$@"
fi

if [ -d "$prefix" ]; then
  echo "== Windows Qt, pugixml and GoogleTest: cached in $prefix"
else
  step sources enable_sources
  rm -rf "$prefix.part"
  step qt build_qt
  step pugixml build_pugixml
  step googletest build_googletest
  # Only a finished build becomes the cache entry.
  mv "$prefix.part" "$prefix"
fi
[ "$what" = deps ] && exit 0
