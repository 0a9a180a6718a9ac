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
# Paths below the work tree count relative to it, so a clone elsewhere (as
# CI makes one) reuses what an earlier clone compiled.
export CCACHE_BASEDIR=$root

started=$SECONDS
# Runs "$@" with its output in logs/<name>.log; stops the script when it fails.
step() {
  local name=$1
  shift
  local log=$logs/$name.log
  local t0=$SECONDS
  echo "== $name"
  # In a subshell of its own with -e, outside any condition: there bash
  # would ignore -e, and a failing command inside the step would pass unseen.
  set +e
  (set -e; "$@") >"$log" 2>&1
  local status=$?
  set -e
  if [ $status -ne 0 ]; then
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
    wine wine64 xvfb xauth fonts-wine zip unzip xdotool x11-apps imagemagick python3
  )
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -o DPkg::Lock::Timeout=600 "${missing[@]}"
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

# ---------------------------------------------------------------------------
# The project, cross-compiled with warnings as errors.
project=$build/project
bin=$project/bin
runtime_dlls() {
  local gcc=x86_64-w64-mingw32-g++-posix
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
    $gcc -print-file-name=$dll
  done
  echo /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
}

configure_project() {
  cmake -S "$root" -B "$project" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCADRIX_WERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-run.sh"
}

# The Qt and MinGW runtime beside the programs, as the portable folder has
# it, so the programs and the tests start with nothing else on the path.
deploy_runtime() {
  local into=$1 with_test=${2:-}
  mkdir -p "$into/platforms" "$into/styles" "$into/translations"
  local modules=(Core Gui Widgets Network)
  [ -n "$with_test" ] && modules+=(Test)
  for m in "${modules[@]}"; do cp -u "$prefix/bin/Qt6$m.dll" "$into/"; done
  cp -u $(runtime_dlls) "$into/"
  cp -u "$prefix/plugins/platforms/qwindows.dll" "$into/platforms/"
  [ -n "$with_test" ] && cp -u "$prefix/plugins/platforms/qoffscreen.dll" "$into/platforms/"
  cp -u "$prefix/plugins/styles/qwindowsvistastyle.dll" "$into/styles/"
  # Qt's own texts for the shipped languages.
  for lang in it de fr es; do
    cp -u "/usr/share/qt6/translations/qtbase_$lang.qm" "$into/translations/"
  done
}

build_project() {
  cmake --build "$project" --parallel "$jobs"
  deploy_runtime "$bin" test
}

step configure configure_project
step build build_project

# ---------------------------------------------------------------------------
# Wine: the tests' prefix, made once per Wine version and set-up. Wine hands
# no QT_ variable of the Linux environment to Windows programs, so the
# offscreen platform and its fonts are set in the prefix's own environment:
# Wine's Tahoma, the face of Windows' dialogs, with DejaVu beside it.
make_wine_prefix() {
  local part=$WINEPREFIX.part
  rm -rf "$part"
  WINEPREFIX=$part wineboot -i
  mkdir -p "$part/drive_c/cadrix-fonts"
  cp /usr/share/wine/fonts/tahoma*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$part/drive_c/cadrix-fonts/"
  WINEPREFIX=$part wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f
  WINEPREFIX=$part wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\cadrix-fonts' /f
  WINEPREFIX=$part wineserver -w
  mv "$part" "$WINEPREFIX"
}
wine_key=$( (wine --version; declare -f make_wine_prefix) | sha256sum | cut -c1-12)
export WINEPREFIX=$cache/wineprefix-tests-$wine_key
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || step wine-prefix make_wine_prefix

run_tests() {
  ctest --test-dir "$project" --output-on-failure --timeout 900
}
step tests run_tests
grep -E '^[0-9]+% tests passed' "$logs/tests.log" | sed 's/^/   Windows: /'

# ---------------------------------------------------------------------------
# The gallery of every window, as Windows draws it.
gallery=$build/gallery
run_gallery() {
  rm -rf "$gallery" && mkdir -p "$gallery"
  "$root/scripts/windows/wine-run.sh" "$bin/gallery.exe" "Z:${gallery//\//\\}" -style windows
}
step gallery run_gallery

# ---------------------------------------------------------------------------
# The portable folder: unzipped anywhere, it runs with nothing else installed.
version=$(sed -n 's/.*SW_Version = "\(.*\)";/\1/p' "$root/src/state/Identity.h")
dist_name=Cadrix-$version-win64
dist_dir=$root/dist/$dist_name
make_dist() {
  rm -rf "$dist_dir" "$dist_dir.zip"
  mkdir -p "$dist_dir"
  cp "$bin/cadrix.exe" "$bin/cadrix-cli.exe" "$dist_dir/"
  deploy_runtime "$dist_dir"
  mkdir -p "$dist_dir/LANGUAGE" "$dist_dir/PROJECTS" "$dist_dir/MASTER" "$dist_dir/LICENSES"
  cp "$root"/languages/* "$dist_dir/LANGUAGE/"
  cp -r "$root/examples/Riverside_Office" "$dist_dir/PROJECTS/"
  cp "$root/scripts/windows/MASTER.txt" "$dist_dir/MASTER/README.txt"
  cp "$root/scripts/windows/README.txt" "$dist_dir/README.txt"
  # The licences Qt (LGPL-3), pugixml (MIT) and the MinGW runtime ask to ship.
  cp /usr/share/common-licenses/LGPL-3 "$dist_dir/LICENSES/Qt-LGPL-3.0.txt"
  cp /usr/share/common-licenses/GPL-3 "$dist_dir/LICENSES/Qt-GPL-3.0.txt"
  cp /usr/share/doc/libqt6core6/copyright "$dist_dir/LICENSES/Qt-copyright.txt"
  cp /usr/share/doc/libpugixml1v5/copyright "$dist_dir/LICENSES/pugixml-MIT.txt" 2>/dev/null \
    || cp /usr/share/doc/libpugixml-dev/copyright "$dist_dir/LICENSES/pugixml-MIT.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dist_dir/LICENSES/MinGW-GCC-runtime.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$dist_dir/LICENSES/MinGW-w64.txt"
  # Windows programs read these; give them Windows line ends.
  sed -i 's/$/\r/' "$dist_dir/README.txt" "$dist_dir/MASTER/README.txt"
  (cd "$root/dist" && zip -qr "$dist_name.zip" "$dist_name")
}
step dist make_dist

# The Linux cadrix-cli, whose bank and EDE files the Windows ones must equal.
linux_cli() {
  "$root/scripts/install-deps.sh"
  [ -f "$root/build/CMakeCache.txt" ] \
    || cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRIX_WERROR=ON
  cmake --build "$root/build" --target cadrix-cli
}
step linux-cli linux_cli

# Unzipped into an empty folder and started on a display with nothing else
# on the path: the main window opens on the example, cadrix-cli compiles it
# to the bytes of the Linux build, and the update step runs the stand-in tool.
check_dist() {
  local there=$build/dist-check
  rm -rf "$there" && mkdir -p "$there"
  (cd "$there" && unzip -q "$root/dist/$dist_name.zip")
  local folder=$there/$dist_name
  "$root/scripts/windows/check-dist.sh" "$folder" "$root/build/bin/cadrix-cli" "$bin/substitute_update_tool.exe"
}
step dist-check check_dist

echo "Windows build done in $((SECONDS - started)) s: $dist_dir.zip, gallery in $gallery"
