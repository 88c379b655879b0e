#!/usr/bin/env bash
# Records the sample replay docs/replays/big-win.kw58: a real game played in the window under
# Xvfb with xdotool and recorded with --record. At each odds board the player looks ahead: the
# recording so far, replayed headless up to that race's result, tells which pair will win, and
# the whole purse goes on it. A first board whose winner pays less than 15 times is not worth it:
# Q, and a new game. Three races so, then Q on the last result.
#
#   tools/record_big_win.sh KW58 OUTPUT
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../tests/window/launch.sh
source "$here/../tests/window/launch.sh"
# shellcheck source=../tests/window/play.sh
source "$here/../tests/window/play.sh"

[ $# -eq 2 ] || { echo "usage: $0 KW58 OUTPUT" >&2; exit 2; }
kw58=$(realpath "$1")
output=$2
work=$(mktemp -d)
window=""
trap stop_window_test EXIT
die() {
  echo "$*" >&2
  exit 1
}
start_xvfb "$work" 800x600x24 || exit 1
export SDL_AUDIODRIVER=dummy

pairs=("1 - 2" "1 - 3" "1 - 4" "1 - 5" "1 - 6" "2 - 3" "2 - 4" "2 - 5" "2 - 6" "3 - 4" "3 - 5"
       "3 - 6" "4 - 5" "4 - 6" "5 - 6")
# look_ahead: sets $winner (its index in pairs) and $odds for the race of the board on screen.
look_ahead() {
  sleep 1  # the board waits: the recorder has written everything up to it
  cp "$work/big-win.kw58" "$work/ahead.kw58"
  printf 'wait\nsnap board\nkey g\nwait\nkey x\nwait\nsnap result\n' >>"$work/ahead.kw58"
  rm -rf "$work/ahead"
  "$kw58" --script "$work/ahead.kw58" --out "$work/ahead" >/dev/null 2>&1
  local pair
  pair=$(grep -o '枠番   [0-9] - [0-9]' "$work/ahead/result.txt" | grep -o '[0-9] - [0-9]')
  odds=$(grep "  $pair  " "$work/ahead/board.txt" | awk '{print $NF}')
  winner=-1
  for i in "${!pairs[@]}"; do [ "${pairs[$i]}" = "$pair" ] && winner=$i; done
  [[ "$winner" -ge 0 && -n "$odds" ]] || die "no winner found ahead"
}
# bet INDEX AMOUNT: the cursor from the first pair down to INDEX, then the purchase.
bet() {
  for _ in $(seq "$1"); do key Down; done
  key p
  sleep 0.5
  typed "$2"
  key Return
  sleep 0.5
}

for attempt in $(seq 30); do
  launch_kw58 "$work" "$work/out.log" "$work/err.log" "$kw58" --square --scale 1 \
    --record big-win.kw58 || die "no window: $(cat "$work/err.log")"
  sleep 1
  key g
  brackets 1 2 3 4 5 6
  to_board || die "no odds board"
  look_ahead
  [ "$odds" -ge 15 ] && break
  echo "attempt $attempt: the winner pays $odds times; a new game"
  key Q 2>/dev/null
  finish 10
done
money=5000
echo "race 1: ${pairs[$winner]} wins at $odds"
bet "$winner" "$money"
money=$((money * odds))
a_race 170 170 170
key g
brackets 4 5 6 7 8 9
to_board || die "no second board"
look_ahead
echo "race 2: ${pairs[$winner]} wins at $odds"
bet "$winner" "$money"
money=$((money * odds))
a_race 170 170 170
key g
brackets 9 0 1 3 5 7
to_board || die "no third board"
look_ahead
echo "race 3: ${pairs[$winner]} wins at $odds"
bet "$winner" "$money"
money=$((money * odds))
a_race 170 170 170
key q 2>/dev/null
finish 10
[ "$status" = 0 ] || die "the game ended with status $status"
echo "money at the end: $money"
cp "$work/big-win.kw58" "$output"
