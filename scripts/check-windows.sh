#!/usr/bin/env bash
# Compiles every source under src/ and tools/ as the Windows build would see
# it, with the MinGW-w64 cross compiler and syntax checks only, so the
# Windows branches (#ifdef Q_OS_WIN) stay valid C++. Nothing is linked: there
# is no Qt for Windows here, so the Linux Qt headers stand in for it.
# Exits non-zero on the first file with an error.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=x86_64-w64-mingw32-g++-posix
qt=$(qtpaths6 --query QT_INSTALL_HEADERS)

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror
       -Isrc
       # The gallery's shared fakes.
       -Itests
       # System folders, so warnings inside Qt's own headers stay out of it.
       -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets"
       -isystem "$qt/QtNetwork"
       # pugixml lives in the system folder; searched after the compiler's own
       # headers, so the Windows C library still comes from MinGW.
       -idirafter /usr/include)

mapfile -t sources < <(find src tools -name '*.cpp' | sort)
echo "Windows syntax check: ${#sources[@]} files with $compiler"
printf '%s\0' "${sources[@]}" \
    | xargs -0 -n 1 -P 2 sh -c '"$0" "$@" || exit 255' "$compiler" "${flags[@]}"
