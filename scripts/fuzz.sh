#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 60) on its
# seed corpus under fuzz/corpus/<target>/. A crash fails the run; keep the input as a test fixture.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]    e.g. bash scripts/fuzz.sh 600 bmp_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true

if ! ls fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  echo "no fuzz targets"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOREX_FUZZ=ON \
  -DZANTOREX_SANITIZE=ON -DZANTOREX_TESTS=OFF -DZANTOREX_BENCH=OFF
cmake --build build-fuzz
TARGETS=("$@")
if [ ${#TARGETS[@]} = 0 ]; then
  for src in fuzz/*_fuzz.cpp; do TARGETS+=("$(basename "$src" .cpp)"); done
fi
for name in "${TARGETS[@]}"; do
  if [ ! -f "fuzz/$name.cpp" ]; then
    echo "no fuzz target '$name' (fuzz/$name.cpp)" >&2
    exit 1
  fi
  corpus=fuzz/corpus/$name
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  echo "-- $name for ${SECONDS_EACH}s"
  ./build-fuzz/bin/"$name" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -print_final_stats=1 \
    "$work" $( [ -d "$corpus" ] && echo "$corpus" )
done
