#!/usr/bin/env bash
# Runs zantorex-pace in a bare X server (no window manager) of the given desktop size, as a player's desktop
# without a graphics processor would be, and prints its line of figures.
#
#   tools/pace/pace.sh [--display :N] [--audio] [--runs N] WIDTHxHEIGHT [zantorex-pace options]
#
# --audio gives the game SDL's dummy sound device (the mix and the music run as with a sound card); without it
# the game finds no device and runs silent. --runs repeats the run N times, each in a fresh server.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
display=:99
audio=0
runs=1
while [ $# -gt 0 ]; do
  case "$1" in
    --display) display=$2; shift 2 ;;
    --audio) audio=1; shift ;;
    --runs) runs=$2; shift 2 ;;
    *) break ;;
  esac
done
size=${1:?usage: pace.sh [--display :N] [--audio] [--runs N] WIDTHxHEIGHT [options]}
shift
pace=${ZANTOREX_PACE:-$here/build/bin/zantorex-pace}

# A runtime folder of our own, so that the one-copy lock of a game running elsewhere does not stop ours.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime

for ((run = 1; run <= runs; ++run)); do
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  server=$!
  trap 'kill $server 2>/dev/null || true; rm -rf "$runtime"' EXIT
  for _ in $(seq 50); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    sleep 0.1
  done
  if [ "$audio" = 1 ]; then export SDL_AUDIODRIVER=dummy; else export SDL_AUDIODRIVER=none; fi
  printf '%s %s: ' "$size" "$([ "$audio" = 1 ] && echo audio || echo silent)"
  DISPLAY=$display ZANTOREX_PACE_LAUNCHED=$(date +%s%N) "$pace" "$@" 2>/dev/null || echo "(failed)"
  kill "$server"
  wait "$server" 2>/dev/null || true
  trap - EXIT
done
rm -rf "$runtime"
