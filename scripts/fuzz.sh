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
TARGETS=("$@")
if [ ${#TARGETS[@]} = 0 ]; then
  for src in fuzz/*_fuzz.cpp; do TARGETS+=("$(basename "$src" .cpp)"); done
fi
for name in "${TARGETS[@]}"; do
  if [ ! -f "fuzz/$name.cpp" ]; then
    echo "no fuzz target '$name' (fuzz/$name.cpp)" >&2
    exit 1
  fi
done
# Only the targets and what they link: the game, its tools and its data are not needed here.
cmake --build build-fuzz --target "${TARGETS[@]}"

# The targets run side by side, ZANTOREX_JOBS at a time (default: one per core); each one's log is kept, and shown
# whole when it found something.
JOBS=${ZANTOREX_JOBS:-$(nproc)}
run_target() {
  local name=$1 corpus=fuzz/corpus/$1 work=build-fuzz/corpus-$1
  mkdir -p "$work"
  ./build-fuzz/bin/"$name" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -print_final_stats=1 \
    "$work" $( [ -d "$corpus" ] && echo "$corpus" ) >"build-fuzz/$name.log" 2>&1
}
status=0
running=0
for name in "${TARGETS[@]}"; do
  echo "-- $name for ${SECONDS_EACH}s"
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for name in "${TARGETS[@]}"; do
  if grep -q "^Done [0-9]* runs" "build-fuzz/$name.log"; then
    echo "$name: $(grep "^Done [0-9]* runs" "build-fuzz/$name.log")"
  else
    echo "$name found a fault:"
    cat "build-fuzz/$name.log"
    status=1
  fi
done
exit "$status"
