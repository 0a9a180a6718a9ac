#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's Wine prefix; CTest
# uses it as the emulator of the cross-compiled test programs. Programs that
# a test copies elsewhere and starts find the Qt and MinGW libraries beside
# the program run here, as the portable folder has them.
set -euo pipefail
: "${WINEPREFIX:?scripts/windows.sh sets the Wine prefix}"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
program_dir=$(cd "$(dirname "$1")" && pwd)
export WINEPATH="Z:${program_dir//\//\\}"
exec wine "$@"
