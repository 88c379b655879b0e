#!/usr/bin/env bash
# Continuing a game in the real window under Xvfb: a game with a stake bought is ended by
# SIGTERM on the odds board, and `kw58 --continue` brings it back: its first waiting screen
# equals the last one (F12's pictures of both compared pixel for pixel). Q then ends the game and
# nothing is left to continue; a second program while one runs does not keep its game.
#
#   tests/window_continue_e2e.sh KW58 OUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, xwd or ImageMagick is missing.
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
need_tools Xvfb xdotool xwd convert compare
start_window_test "$out"
# F12's pictures go to the home folder (or the current one, which is the same here); the kept
# game to a state folder that every start below shares.
state_home="$out/state"
kept="$state_home/kw58/last.kw58"


# --- A game left by SIGTERM on the odds board, with a stake of 300 bought. -------------------
start_in_home left
title
key g
brackets 1 2 3 4 5 6
to_board || die "the odds board did not come"
stake_entry
typed 300
key Return
board_with_stake || die "the stake was not shown"
before=$(f12_picture left)
kill -TERM "$game_pid"
finish 20
if [ "$status" = 0 ]; then
  pass "SIGTERM on the board: status 0"
else
  fail "SIGTERM: status $status"
fi
if [ "$(tail -n 1 "$kept" 2>/dev/null)" = "# end: the window was closed" ]; then
  pass "the game is kept in $kept"
else
  fail "kept game: '$(tail -n 1 "$kept" 2>/dev/null)'"
fi

# --- Continued: the first waiting screen is the board as it was left. ------------------------
start_in_home continued --continue
board_with_stake || die "the continued game did not show the board"
after=$(f12_picture continued)
differ=$(compare -metric AE "$before" "$after" null: 2>&1)
if [ "$differ" = 0 ]; then
  pass "the continued board equals the one left"
else
  fail "the continued board differs in $differ pixels ($before, $after)"
fi
if grep -qxF "kw58: continued the game kept in $kept" "$out/continued.err"; then
  pass "standard error says it was continued"
else
  fail "continued: $(cat "$out/continued.err")"
fi

# --- A second kw58 meanwhile plays without keeping its game. ----------------------------------
first_pid=$game_pid
first_window=$window
start_in_home second
# The title is drawn once the game runs, after the program said whether it keeps the game.
title
if grep -qxF "kw58: this game is not kept (another kw58 keeps its game in $state_home/kw58 now)" \
  "$out/second.err"; then
  pass "a second kw58 does not keep its game"
else
  fail "second kw58: $(cat "$out/second.err")"
fi
kill -TERM "$game_pid"
finish 20
game_pid=$first_pid
window=$first_window

# --- Q ends the game: nothing is left to continue. --------------------------------------------
key Q 2>/dev/null
finish 20
if [ "$status" = 0 ]; then
  pass "Q: status 0"
else
  fail "Q: status $status"
fi
if [ ! -e "$kept" ]; then
  pass "a game that ended leaves nothing"
else
  fail "$kept is still there"
fi
start_in_home nothing --continue
title
if grep -qxF "kw58: no game is kept in $kept; a new game starts" "$out/nothing.err"; then
  pass "nothing to continue: a new game, and standard error says so"
else
  fail "nothing kept: $(cat "$out/nothing.err")"
fi
kill -TERM "$game_pid"
finish 20

end_checks continue
