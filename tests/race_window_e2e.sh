#!/usr/bin/env bash
# One race in the real window under Xvfb, played with xdotool as a player would: a new game, six
# brackets, a stake of 100 on the odds board, the race to its end, the result menu, then Q, which
# must end the program with status 0. Each step is recognised from the picture in the window.
#   race_window_e2e.sh KW58 OUT_DIR
# Exits 77 (skipped) when Xvfb, xdotool, xwd or convert is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"
# shellcheck source=window/play.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/play.sh"

if [ $# -ne 2 ]; then
  echo "usage: $0 KW58 OUT_DIR" >&2
  exit 2
fi
kw58=$(realpath "$1")
out=$2
need_tools Xvfb xdotool xwd convert
out=$(fresh_dir "$out")

trap stop_window_test EXIT

# Xvfb picks a free display itself and writes its number to descriptor 3.
start_xvfb "$out" 800x600x24 >&2 || exit 1

# Square pixels at scale 1: the window's client area is the 640 x 400 picture itself.
export SDL_AUDIODRIVER=dummy
launch_kw58 "$out" "$out/kw58.log" "$out/kw58.err" "$kw58" --square --scale 1 ||
  { echo "no window" >&2; cat "$out/kw58.log" "$out/kw58.err" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true

# shot NAME: the picture in the window as OUT_DIR/NAME.png.
shot() { xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$out/$1.png" 2>/dev/null; }
# Each step needs the one before, so the first failure ends the run, with the picture kept.
stop() {
  echo "$1" >&2
  shot failed
  exit 1
}
die() { stop "$@"; }

# G on the title starts a new game; six slimes into the six brackets, then G at the start wait
# and the odds board's green money box.
title
key g
brackets 1 2 3 4 5 6
to_board || stop "the odds board did not come"
shot board

# 100 on the first pair: its stake appears in the stake column of row 5 (white text).
stake_entry
typed 100
key Return
wait_colour 200 432 64 64 16 255 255 255 || stop "the stake was not shown"

# The race: the background shows between lanes 1 and 2 where the board had its black panel;
# the race ends with "Push Any Key" in red on row 23.
key g
wait_colour 200 300 68 4 4 170 170 170 || stop "the race screen did not come"
wait_colour 1200 32 352 144 16 255 0 0 || stop "the race did not end"
shot finish

# Any key: the result lines in white in the big box, and the menu in red on row 21.
key space
wait_colour 200 32 320 144 16 255 0 0 || stop "the next-action menu did not come"
wait_colour 200 272 352 128 16 255 255 255 || stop "the result lines did not come"
shot result

key Q 2>/dev/null
# The bound only tells an end from a hang.
finish 20
[ "$status" = timeout ] && stop "Q did not end the program"
[ "$status" -eq 0 ] || { echo "exit status $status, expected 0" >&2; exit 1; }
echo "one race played in the window; exit status 0"
