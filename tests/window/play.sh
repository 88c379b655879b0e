# shellcheck shell=bash
# Sourced after tests/window/launch.sh by the window tests and tools that play a game in the
# real window with xdotool, with square pixels at scale 1 (the window's client area is the
# picture itself). They use $window and $game_pid as launch.sh sets them, its wait_colour, and
# call die MESSAGE on a step that never comes (below, unless the test has its own). Each step
# waits for the screen that takes its keys, then presses them once.

# shellcheck disable=SC2154  # $window is launch.sh's
key() { xdotool key --window "$window" --delay 150 "$@"; }
# die MESSAGE: a step never came; the X server's screen is kept as $out/failed.png (a message box
# as well as the game's window) and the test ends with status 1. A script's own die, defined
# before this file is sourced, is kept.
if ! declare -F die >/dev/null; then
  die() {
    echo "FAIL: $*"
    xwd -root -silent | convert xwd:- "$out/failed.png" 2>/dev/null
    exit 1
  }
fi
typed() { xdotool type --window "$window" --delay 150 "$@"; }

# brackets A B C D E F: once the roster has drawn and asks for the first bracket (white text
# below its picture box), the six slimes.
brackets() {
  wait_colour 200 296 344 200 32 255 255 255 || die "the roster did not ask for brackets"
  key "$@"
}
# title: waits for the title screen's yellow frame, which takes the first key.
title() { wait_colour 200 1 1 2 2 255 255 0 || die "the title screen did not come"; }
# stake_entry: P on the odds board, then the entry line's blinking cursor (under column 46).
stake_entry() {
  key p
  wait_colour 200 362 366 1 2 255 255 255 || die "P: no line entry"
}
# to_board: after the sixth bracket, once the roster's start wait shows "Push G key." (yellow at
# row 23, column 40), G once; then the odds board's green money box. The first key after the
# sixth choice is dropped (a kept quirk), so a G sent before that prompt may be lost.
to_board() {
  wait_colour 200 312 352 200 16 255 255 0 || return 1
  key g
  wait_colour 200 420 40 1 1 0 255 0
}
# a_race R G B: G starts it (the background shows R G B between lanes 1 and 2), a few keys
# while the runners go, any key after the finish, until the result's menu shows.
a_race() {
  key g
  wait_colour 200 300 68 4 4 "$@" || die "the race screen did not come"
  key 1 x
  wait_colour 1200 32 352 144 16 255 0 0 || die "the race did not end"
  key space
  wait_colour 200 32 320 144 16 255 0 0 || die "the result menu did not come"
}

# finish SECONDS: waits for kw58 to end and sets $status ("timeout" if it did not). A key whose
# window went away while it was down stays down in the server (the Q and Shift of a Q, an Escape
# that repeats): it is let go, so the next window starts with none held.
finish() {
  wait_game_end "$1"
  xdotool keyup Shift_L Shift_R Escape space q 2>/dev/null
}

# start_in_home NAME ARGUMENTS...: kw58 ($kw58) started in $HOME with square pixels at scale 1,
# its output in $out/NAME.out and NAME.err.
# shellcheck disable=SC2154  # $out and $kw58 are the sourcing script's
start_in_home() {
  local name=$1
  shift
  launch_kw58 "$HOME" "$out/$name.out" "$out/$name.err" "$kw58" --square --scale 1 "$@" ||
    die "no window for $name: $(cat "$out/$name.err")"
}

# f12_picture NAME: F12 once, then the picture's path, from the line $out/NAME.err gives for it
# (a name alone is in the current folder, which start_in_home makes $HOME).
f12_picture() {
  local line name='kw58-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.png$'
  key F12
  wait_line 200 "$out/$1.err" "$name" || die "F12 named no picture in $1.err"
  line=$(grep -E "$name" "$out/$1.err" | tail -n 1)
  case $line in
    /*) echo "$line" ;;
    *) echo "$HOME/$line" ;;
  esac
}

# board_with_stake: the odds board's money box (green) and its first stake (white) both show.
board_with_stake() {
  wait_colour 200 420 40 1 1 0 255 0 && wait_colour 200 432 64 64 16 255 255 255
}
