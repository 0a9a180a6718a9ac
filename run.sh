#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Cadrix from build/bin.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# A first start shows a real configuration: the example, while PROJECTS holds none.
projects=build/bin/PROJECTS
if [ -z "$(find "$projects" -mindepth 1 -maxdepth 1 -type d ! -name '.*' 2>/dev/null)" ]; then
  mkdir -p "$projects"
  for example in examples/*/; do cp -R "$example" "$projects"/; done
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Cadrix is built in build/bin, but this machine has no display to show its window."
  echo "Run it headless with:   QT_QPA_PLATFORM=offscreen ./run.sh"
  echo "or in a virtual X server: xvfb-run -a ./run.sh"
  echo "To look at every window without a display: build/bin/gallery <folder> (writes PNG files)."
  exit 1
fi
exec build/bin/cadrix "$@"
