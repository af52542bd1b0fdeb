#!/usr/bin/env bash
# Plays the real game once in a private X server, as a player starts it: the title, Enter, F1 into the first
# stage, a few seconds of the stage, then Esc. Fails when the game does not reach the stage, does not end with
# status 0, or a sanitizer reports anything. scripts/test.sh runs it on the sanitizer build.
#
#   scripts/play_in_xvfb.sh GAME
#
# The stage is known by its sound: nothing before the first stage plays any, and SDL's disk audio driver writes
# what the device would play to a file, in real time. Every wait is for something the game does, each with a
# deadline far beyond what a slow machine needs; a key is held long enough for a frame to see it, and pressed
# again until the game has moved on.
set -euo pipefail
game=$(realpath "${1:?usage: play_in_xvfb.sh GAME}")
deadline=${ZANTOREX_PLAY_DEADLINE:-300}  # seconds for each wait
stage_bytes=$((3 * 44100 * 4))            # about three seconds of the stage's 16-bit stereo sound

work=$(mktemp -d)
server=""
player=""
cleanup() {
  if [ -n "$player" ]; then kill "$player" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "play_in_xvfb: $*" >&2
  if [ -s "$work/stderr" ]; then sed 's/^/  game: /' "$work/stderr" >&2; fi
  exit 1
}

# Whether the process still runs (an ended child stays a zombie until it is waited for).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}
ended() { ! running "$player"; }

# Runs the command until it succeeds; fails with the description once the deadline has passed, or once the X
# server or the game (unless its end is waited for) has ended.
wait_for() {
  local what=$1
  shift
  local until=$((SECONDS + deadline))
  until "$@"; do
    if ! running "$server"; then fail "the X server ended before $what"; fi
    if [ -n "$player" ] && [ "$1" != ended ] && ended; then fail "the game ended before $what"; fi
    if [ "$SECONDS" -ge "$until" ]; then fail "no $what within $deadline seconds"; fi
    sleep 0.1
  done
}

hold=0.2  # seconds a key is held; longer at each round of presses, for a machine slower than thought
tap() {
  xdotool keydown "$1"
  sleep "$hold"
  xdotool keyup "$1"
}

sound_bytes() { stat -c %s "$work/sound.raw" 2>/dev/null || echo 0; }
# Whether anything but silence has been played.
heard() {
  local size
  size=$(sound_bytes)
  [ "$size" -gt 0 ] && ! cmp -s -n "$size" "$work/sound.raw" /dev/zero
}
# Title and menu pressed through: Enter leaves the title, F1 starts the game; each does nothing in the other.
press_on() {
  if grep -q "no audio device" "$work/stderr"; then fail "the game found no audio device to be heard on"; fi
  tap Return
  tap F1
  hold=$(awk -v h="$hold" 'BEGIN { print (h < 2 ? h + 0.2 : 2) }')
  heard
}

# The server picks a free display number itself, so that no other server's is taken.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
wait_for "X server" test -s "$work/display"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# A runtime folder of its own, so that a game running elsewhere does not hold the one-copy lock.
XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw "$game" 2>"$work/stderr" &
player=$!
window_shown() { xdotool search --onlyvisible --name ZANTOREX >/dev/null; }
wait_for "game window" window_shown
window_at=$SECONDS
wait_for "stage" press_on
stage_at=$SECONDS
music_from=$(sound_bytes)
stage_played() { [ "$(sound_bytes)" -ge $((music_from + stage_bytes)) ]; }
wait_for "three seconds of the stage" stage_played
tap Escape
wait_for "end after Esc" ended
status=0
wait "$player" || status=$?
player=""
if [ "$status" != 0 ]; then fail "the game ended with status $status"; fi
if grep -qE "Sanitizer|runtime error:" "$work/stderr"; then fail "a sanitizer reported"; fi
echo "play_in_xvfb: the window after ${window_at} s, the stage after ${stage_at} s, Esc after ${SECONDS} s; status 0"
