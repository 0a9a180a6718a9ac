#!/usr/bin/env bash
# Installs what is missing, checks the include layers and the formatting,
# builds with warnings as errors and runs every test through CTest, then again
# in a build with the address and undefined-behaviour sanitizers. The Windows
# build and its tests are scripts/windows.sh.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

# No include may go up a layer (see the README's source layout).
./scripts/check-layers.sh
# Every source is formatted by the project's .clang-format.
./scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRIX_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure

# Qt's own start-up allocations outlive main, so leak reports would be noise.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCADRIX_WERROR=ON -DCADRIX_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure
