#!/usr/bin/env bash
# The question a plain start asks when a game is kept, in the real window under Xvfb: SDL's
# message box comes before the game's window; Return continues the kept game (the odds board as
# it was left), Escape starts a new game and sets the kept one aside byte for byte, and a
# SIGTERM while the question is up ends the program with status 0, the box gone and the kept
# game untouched.
#
#   tests/window_question_e2e.sh KW58 OUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, xprop or ImageMagick is missing.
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
need_tools Xvfb xdotool xprop xwd convert
start_window_test "$out"
state_home="$out/state"
kept="$state_home/kw58/last.kw58"


# The message box: a dialog window named kw58 (its WM_NAME is of a type xdotool's search does
# not read, so the windows are looked at with xprop).
question_window() {
  local w
  for w in $(xdotool search --classname '.*' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE _NET_WM_NAME 2>/dev/null |
      tr '\n' ' ' | grep -q '_NET_WM_WINDOW_TYPE_DIALOG.*"kw58"' && { echo "$w"; return 0; }
  done
  return 1
}
question_shown() { question=$(question_window); }

# ask NAME: a plain start, which asks before its window opens; sets $game_pid and $question.
ask() {
  local name=$1 config="$out/$1.err.config"
  rm -rf "$config"
  (cd "$HOME" && XDG_CONFIG_HOME=$config XDG_STATE_HOME=$state_home \
    exec "$kw58" --square --scale 1 >"$out/$name.out" 2>"$out/$name.err") &
  game_pid=$!
  window=
  wait_for 200 question_shown || die "$name: no question came ($(cat "$out/$name.err"))"
  xdotool search --pid "$game_pid" --name '^kw58$' >/dev/null 2>&1 &&
    fail "$name: the game's window opened before the answer"
}

# answer KEY: the key once, to the box.
answer() {
  xdotool windowfocus --sync "$question" && xdotool key "$1"
}

game_window() { window=$(xdotool search --pid "$game_pid" --name '^kw58$' 2>/dev/null | head -n 1); [ -n "$window" ]; }

# --- A game left by SIGTERM on the odds board. -------------------------------------------------
start_in_home left
title
key g
brackets 1 2 3 4 5 6
to_board || die "the odds board did not come"
kill -TERM "$game_pid"
finish 20
[ -s "$kept" ] || die "no game was kept"
cp "$kept" "$out/kept-before"

# --- SIGTERM while the question is up: nothing changes. --------------------------------------
ask terminated
kill -TERM "$game_pid"
finish 20
if [ "$status" = 0 ]; then
  pass "SIGTERM during the question: status 0"
else
  fail "SIGTERM: status $status"
fi
if question_window >/dev/null; then
  fail "the question is still shown"
else
  pass "the question went with it"
fi
if cmp -s "$kept" "$out/kept-before"; then
  pass "the kept game is untouched"
else
  fail "the kept game changed"
fi

# --- Return: the kept game is continued. -----------------------------------------------------
ask continued
answer Return
wait_for 200 game_window || die "no game window after Return ($(cat "$out/continued.err"))"
wait_colour 200 420 40 1 1 0 255 0 || die "the continued game did not show the odds board"
if grep -qxF "kw58: continued the game kept in $kept" "$out/continued.err"; then
  pass "Return continues the kept game"
else
  fail "Return: $(cat "$out/continued.err")"
fi
kill -TERM "$game_pid"
finish 20
cp "$kept" "$out/kept-before"

# --- Escape: a new game, the kept one set aside as it was. -----------------------------------
ask new
answer Escape
wait_for 200 game_window || die "no game window after Escape ($(cat "$out/new.err"))"
title
aside=$(find "$state_home/kw58" -name 'unfinished-*.kw58')
if [ "$(echo "$aside" | grep -c .)" = 1 ] && cmp -s "$aside" "$out/kept-before"; then
  pass "Escape sets the kept game aside whole in $aside"
else
  fail "set aside: '$aside'"
fi
if grep -qxF "kw58: a new game; the kept game is set aside in $aside" "$out/new.err"; then
  pass "standard error names where it went"
else
  fail "Escape: $(cat "$out/new.err")"
fi
kill -TERM "$game_pid"
finish 20

end_checks question
