#!/usr/bin/env bash
# Builds and runs every test: the include and entry-point checks, the optimised build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, with a short run of each fuzz target in between, and last the
# real game of the sanitizer build played once in a private X server. In the optimised build ctest runs every test
# in a process of its own; in both builds the whole unit test binary then runs in one process a few times in
# shuffled orders, so that a test that depends on another having run before it, or not, fails here. Run
# scripts/setup.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${ZANTOREX_JOBS:-$(nproc)}  # ZANTOREX_JOBS=4 on a shared machine
# ZANTOREX_SHUFFLE_SEEDS="17 4242" repeats the shuffled runs of a failure; by default each run draws new seeds.
SHUFFLE_RUNS=${ZANTOREX_SHUFFLE_RUNS:-3}  # the sanitizer build runs one fewer, at least one

# The unit test binary of a build in one process per seed, each in the order its seed shuffles it to, the runs
# side by side; the log of a run that fails is shown whole.
shuffled_runs() {
  local binary=$1 runs=$2 seeds=${ZANTOREX_SHUFFLE_SEEDS:-} logs status=0
  if [ -z "$seeds" ]; then
    for ((i = 0; i < runs; i++)); do seeds+=" $((RANDOM % 99999 + 1))"; done
  fi
  echo "== $binary in one process, shuffled with the seeds$seeds"
  logs=$(mktemp -d)
  for seed in $seeds; do
    "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$logs/$seed" 2>&1 &
  done
  for seed in $seeds; do
    if wait -n; then :; else status=1; fi
  done
  for seed in $seeds; do
    if grep -q '^\[  PASSED  \]' "$logs/$seed" && ! grep -q '^\[  FAILED  \]' "$logs/$seed"; then
      echo "seed $seed: $(grep '^\[  PASSED  \]' "$logs/$seed")"
    else
      echo "seed $seed failed:"
      cat "$logs/$seed"
      status=1
    fi
  done
  rm -rf "$logs"
  return "$status"
}

echo "== includes (${SECONDS} s)"
bash scripts/check_includes.sh

echo "== entry points (${SECONDS} s)"
bash scripts/check_entry_points.sh

echo "== optimised build (${SECONDS} s)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOREX_WERROR=ON
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"
shuffled_runs build/bin/zantorex_tests "$SHUFFLE_RUNS"

echo "== fuzz targets (${SECONDS} s)"
bash scripts/fuzz.sh "${ZANTOREX_FUZZ_SECONDS:-30}"

echo "== sanitizer build (${SECONDS} s)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTOREX_WERROR=ON -DZANTOREX_SANITIZE=ON \
  -DZANTOREX_BENCH=OFF
cmake --build build-asan -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# Here the unit tests run only in the shuffled whole-binary runs: one process for each of them costs five times
# as long under the sanitizers. ctest runs what is not in that binary: the scenarios and the leak probe, but not
# the stages left idle to their time-outs (half of the scenarios' time here), whose code the whole-game and
# engaged scenarios run under the sanitizers too; the optimised build checks their traces.
ctest --test-dir build-asan --output-on-failure -j "$JOBS" -R '^(scenario|sanitizer)\.' -E '_idle$'
shuffled_runs build-asan/bin/zantorex_tests "$((SHUFFLE_RUNS > 1 ? SHUFFLE_RUNS - 1 : 1))"

echo "== the game under the sanitizers (${SECONDS} s)"
bash scripts/play_in_xvfb.sh build-asan/bin/zantorex
echo "== all passed in ${SECONDS} s"
