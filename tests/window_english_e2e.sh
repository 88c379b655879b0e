#!/usr/bin/env bash
# The screens in English in the real window under Xvfb: `kw58 --lang en --record FILE` plays a
# game to the odds board with a stake bought and is ended by SIGTERM. The window remembers the
# choice (window.conf: lang en), the recording names it in its options line, and `kw58 --script`
# replays it with every check (a snapshot added at its end shows the English board); with the
# window then set back to Japanese, `kw58 --continue` brings the kept game back in English, the
# board as it was left (F12's pictures compared pixel for pixel).
#
#   tests/window_english_e2e.sh KW58 OUT_DIR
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
# Every start below shares the window's settings and the kept game.
keep_window_settings=1
export XDG_CONFIG_HOME="$out/config"
state_home="$out/state"
config="$XDG_CONFIG_HOME/kw58/window.conf"
kept="$state_home/kw58/last.kw58"
recording="$HOME/english.kw58"


# --- Recorded in English, left by SIGTERM on the odds board with a stake of 300. --------------
start_in_home recorded --lang en --record "$recording"
title
key g
brackets 1 2 3 4 5 6
to_board || die "the odds board did not come"
stake_entry
typed 300
key Return
board_with_stake || die "the stake was not shown"
before=$(f12_picture recorded)
kill -TERM "$game_pid"
finish 20
if [ "$status" = 0 ]; then
  pass "SIGTERM on the board: status 0"
else
  fail "SIGTERM: status $status"
fi
if grep -qx 'lang en' "$config"; then
  pass "window.conf remembers lang en"
else
  fail "window.conf: $(cat "$config")"
fi
for file in "$recording" "$kept"; do
  [ "$(sed -n 2p "$file")" = "# options: --square --scale 1 --record $recording --lang en" ] ||
    [ "$(sed -n 2p "$file")" = "# options: --square --scale 1 --lang en --record $recording" ]
  # shellcheck disable=SC2181 # the two spellings of the one line
  if [ $? = 0 ]; then
    pass "$(basename "$file") names --lang en"
  else
    fail "$file: $(sed -n 2p "$file")"
  fi
done

# --- Replayed headless, every check verified, the English board at its end. ------------------
{ cat "$recording"; echo "snap end"; } >"$out/replayed.kw58"
"$kw58" --script "$out/replayed.kw58" --out "$out/replayed" 2>"$out/replayed.err"
replayed=$?
# The recording ends on the board waiting for a key: the script is used up there.
if [ "$replayed" = 3 ]; then
  pass "the replay passes every check (status 3 at its end)"
else
  fail "replay: status $replayed, $(cat "$out/replayed.err")"
fi
if grep -qF 'Money  =     4700' "$out/replayed/end.txt" && grep -qF 'Pair        ODDS' "$out/replayed/end.txt"; then
  pass "the replayed board is in English"
else
  fail "replayed board: $(cat "$out/replayed/end.txt")"
fi

# --- Continued with the window set back to Japanese: the kept game stays English. -------------
sed -i 's/^lang en$/lang ja/' "$config"
start_in_home continued --continue
board_with_stake || die "the continued game did not show the board"
after=$(f12_picture continued)
differ=$(compare -metric AE "$before" "$after" null: 2>&1)
if [ "$differ" = 0 ]; then
  pass "the continued board is the English one left"
else
  fail "the continued board differs in $differ pixels ($before, $after)"
fi
if [ "$(sed -n 2p "$kept")" = "# options: --square --scale 1 --continue --lang en" ]; then
  pass "the continued game's record still names --lang en"
else
  fail "kept: $(sed -n 2p "$kept")"
fi
key Q 2>/dev/null
finish 20
if [ "$status" = 0 ]; then
  pass "Q: status 0"
else
  fail "Q: status $status"
fi
if grep -qx 'lang ja' "$config"; then
  pass "window.conf keeps the player's lang ja"
else
  fail "window.conf: $(cat "$config")"
fi

end_checks english
