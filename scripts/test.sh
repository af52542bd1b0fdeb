#!/usr/bin/env bash
# Builds and runs every test: the include and entry-point checks, the optimised build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, with a short run of each fuzz target in between, and last the
# real game of the sanitizer build played once in a private X server. Run scripts/setup.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${ZANTOREX_JOBS:-$(nproc)}  # ZANTOREX_JOBS=4 on a shared machine

echo "== includes"
bash scripts/check_includes.sh

echo "== entry points"
bash scripts/check_entry_points.sh

echo "== optimised build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOREX_WERROR=ON
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== fuzz targets"
bash scripts/fuzz.sh "${ZANTOREX_FUZZ_SECONDS:-30}"

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTOREX_WERROR=ON -DZANTOREX_SANITIZE=ON \
  -DZANTOREX_BENCH=OFF
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$JOBS"

echo "== the game under the sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 bash scripts/play_in_xvfb.sh build-asan/bin/zantorex
