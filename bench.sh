#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of ./test.sh) and prints a table
# of every timing beside its floor. Arguments go to Google Benchmark, e.g.
#   ./bench.sh --benchmark_filter=Editor
# The table is also kept in build/bench-table.md.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bench_suite
export QT_QPA_PLATFORM=offscreen
# Qt asks for a private runtime folder; without one it warns on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
build/bin/bench_suite "$@" 2>&1 | tee build/bench-output.txt
{
  echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GB, $(uname -sr)"
  echo
  sed -n '/^| Measurement/,$p' build/bench-output.txt
} > build/bench-table.md
echo
head -1 build/bench-table.md
