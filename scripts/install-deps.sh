#!/usr/bin/env bash
# Installs the Debian packages the Linux build, the tests and the gallery
# need (the Windows build installs its own: scripts/windows.sh). poppler-utils:
# the report's tests read its PDF with pdftotext, and the gallery turns its
# first pages into pictures with pdftoppm.
# Does nothing when they are all present, so it is cheap to call every time.
# Packages given as arguments are installed beside them (fuzz.sh adds clang).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  poppler-utils
  clang-format
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
