#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRIX_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure
