#!/usr/bin/env bash
# Replays end to end, in three parts that CTest runs as three tests:
#   record  a game played in the real window under Xvfb with xdotool and recorded with --record,
#           then replayed headless with --script through every check, and changed by one key;
#           its folder (game.kw58, changed.kw58) is the fixture the next part watches
#   watch   those two files watched with --replay, and Escape ending a replay
#   cut     a recording cut off mid-race by SIGTERM, and one that meets a full disk
#
#   tests/window_replay_e2e.sh KW58 OUT_DIR record|cut
#   tests/window_replay_e2e.sh KW58 OUT_DIR watch RECORD_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, xwd or convert is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"
# shellcheck source=window/play.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/play.sh"
# shellcheck source=window/menus.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/menus.sh"

part=${3:-}
case "$#:$part" in
  3:record | 3:cut | 4:watch) ;;
  *)
    echo "usage: $0 KW58 OUT_DIR record|cut, or $0 KW58 OUT_DIR watch RECORD_DIR" >&2
    exit 2
    ;;
esac
kw58=$(realpath "$1")
out=$2
need_tools Xvfb xdotool xwd convert compare
out=$(fresh_dir "$out")
if [ "$part" = watch ]; then
  recorded=$(realpath "$4")
  if [ ! -f "$recorded/game.kw58" ] || [ ! -f "$recorded/changed.kw58" ]; then
    echo "FAIL: no recording in $recorded (the record part makes it)"
    exit 1
  fi
fi

trap stop_window_test EXIT
start_xvfb "$out" 800x600x24 || exit 1
export SDL_AUDIODRIVER=dummy


# start NAME ARGUMENTS...: kw58 in $out with its output in NAME.out and NAME.err.
start() {
  local name=$1
  shift
  launch_kw58 "$out" "$out/$name.out" "$out/$name.err" "$kw58" --square --scale 1 "$@" ||
    die "no window for $name: $(cat "$out/$name.err")"
}

# changed_check FILE: the line of FILE's first check after its first "key 5" that follows a
# Backspace (the key the record part changes to 6), the check that fails then.
changed_check() {
  local bs five
  bs=$(grep -n '^key bs$' "$1" | head -n 1 | cut -d: -f1)
  five=$(awk -v from="$bs" 'NR > from && $0 == "key 5" {print NR; exit}' "$1")
  awk -v from="$five" 'NR > from && /^check / {print NR; exit}' "$1"
}

record_part() {
  menu_lines "$kw58" "$out/menus" || { echo "FAIL: the scripted game drew no menu lines"; exit 1; }

  # --- The game, recorded. ---------------------------------------------------------------------
  start record --record "$out/game.kw58"
  title
  # The colour menu: entering red sets the background from the levels, 8 raises red, 3 goes back.
  key 2
  menu colour || die "2 did not open the colour menu"
  key 8
  wait_colour 200 20 20 1 1 119 119 119 || die "8 did not open the red channel"
  key 8
  wait_colour 200 20 20 1 1 136 119 119 || die "8 did not raise red"
  key 3
  menu settings || die "3 did not lead back to the settings menu"
  key g
  brackets 1 2 3 4 5 6
  to_board || die "the odds board did not come"
  # 105 on "1 - 2", typed as 12, Backspace, 05; then 300 on "1 - 4".
  stake_entry
  typed 12
  key BackSpace
  typed 05
  key Return
  wait_colour 200 432 64 64 16 255 255 255 || die "the first stake was not shown"
  key Down Down
  stake_entry
  typed 300
  key Return
  # The stake on 1 - 4, row 7 of the board.
  wait_colour 200 432 96 64 16 255 255 255 || die "the second stake was not shown"
  a_race 136 119 119  # red 8, green and blue 7
  # The next race: new brackets, its board, a picture of it with F12, then Q.
  key g
  brackets 6 5 4 3 2 1
  to_board || die "the second odds board did not come"
  key F12
  wait_title 200 "kw58 — saved *" || die "F12: no picture saved"
  key Q 2>/dev/null
  finish 20
  if [ "$status" = 0 ]; then
    pass "recorded game: status 0"
  else
    fail "recorded game: status $status"
  fi
  screenshot=$(first_file "$out"/kw58-*.png)
  [ -n "$screenshot" ] || die "F12 wrote no picture"
  if [ "$(tail -n 1 "$out/game.kw58")" = "# end: quit" ]; then
    pass "the recording ends with Q"
  else
    fail "last line: $(tail -n 1 "$out/game.kw58")"
  fi
  checks=$(grep -c '^check ' "$out/game.kw58")
  if [ "$checks" -ge 20 ]; then
    pass "$checks checks recorded"
  else
    fail "only $checks checks recorded"
  fi

  # --- Replayed headless: every check, and the last screen equals the F12 picture. -------------
  (cd "$out" && "$kw58" --script game.kw58 --out replay >replay.out 2>replay.err)
  status=$?
  if [ "$status" = 0 ] && [ ! -s "$out/replay.err" ]; then
    pass "--script replays it through every check"
  else
    fail "--script: status $status, $(cat "$out/replay.err")"
  fi
  # A snapshot just before the Q, where F12 was pressed on the same waiting screen.
  q=$(grep -n '^key Q$' "$out/game.kw58" | tail -n 1 | cut -d: -f1)
  sed "${q}i snap last" "$out/game.kw58" >"$out/snapped.kw58"
  (cd "$out" && "$kw58" --script snapped.kw58 --out snapped >/dev/null 2>&1)
  differ=$(compare -metric AE "$screenshot" "$out/snapped/last.png" null: 2>&1)
  if [ "$differ" = 0 ]; then
    pass "the replay's last screen equals the F12 picture"
  else
    fail "the replay's last screen differs from F12's in $differ pixels"
  fi

  # --- One key changed: the first check after it fails, with its line and status 4. ------------
  bs=$(grep -n '^key bs$' "$out/game.kw58" | head -n 1 | cut -d: -f1)
  five=$(awk -v from="$bs" 'NR > from && $0 == "key 5" {print NR; exit}' "$out/game.kw58")
  check=$(changed_check "$out/game.kw58")
  sed "${five}s/.*/key 6/" "$out/game.kw58" >"$out/changed.kw58"
  (cd "$out" && "$kw58" --script changed.kw58 --out changed >changed.out 2>changed.err)
  status=$?
  expected="changed.kw58:$check: the screen differs from the recorded one"
  if [ "$status" = 4 ]; then
    pass "one key changed: status 4"
  else
    fail "one key changed: status $status"
  fi
  if [ "$(cat "$out/changed.err")" = "$expected" ]; then
    pass "it names line $check"
  else
    fail "one key changed: '$(cat "$out/changed.err")', expected '$expected'"
  fi
  if [ -f "$out/changed/$check.png" ]; then
    pass "the differing screen is in $check.png"
  else
    fail "no $check.png"
  fi
}

watch_part() {
  cp "$recorded/game.kw58" "$recorded/changed.kw58" "$out/"
  check=$(changed_check "$out/game.kw58")
  expected="changed.kw58:$check: the screen differs from the recorded one"

  # --- Watched in the window: the whole game at its own pace, then the program ends. -----------
  start watch --replay "$out/game.kw58"
  key x 2>/dev/null  # the player's keys do not reach the game
  finish 300
  if [ "$status" = 0 ] && [ ! -s "$out/watch.err" ]; then
    pass "--replay plays the game to its end"
  else
    fail "--replay: status $status, $(cat "$out/watch.err")"
  fi
  # The changed file in the window: the message, then the screen stays until a key.
  start watchchanged --replay "$out/changed.kw58"
  wait_line 600 "$out/watchchanged.err" differs || fail "--replay of the changed file: no difference named"
  if kill -0 "$game_pid" 2>/dev/null; then
    pass "a failed check holds the window"
  else
    fail "the window went"
  fi
  key space 2>/dev/null
  finish 20
  if [ "$status" = 4 ]; then
    pass "--replay of the changed file: status 4"
  else
    fail "--replay of the changed file: status $status"
  fi
  # The picture's own line first: a replay names every file it writes.
  if [ "$(cat "$out/watchchanged.err")" = "kw58: the screen found at line $check is in $check.png
${out}/$expected" ] && [ -f "$out/$check.png" ]; then
    pass "--replay names the line and writes $check.png"
  else
    fail "--replay changed: '$(cat "$out/watchchanged.err")'"
  fi
  # Escape ends a replay at once.
  start escape --replay "$out/game.kw58"
  title
  key Escape 2>/dev/null
  finish 20
  if [ "$status" = 0 ]; then
    pass "Escape ends the replay"
  else
    fail "Escape: status $status"
  fi
}

cut_part() {
  # --- Cut off by SIGTERM mid-race: the file replays up to its last line. ----------------------
  start cut --record "$out/cut.kw58"
  title
  key g
  brackets 1 2 3 4 5 6
  to_board || die "the odds board did not come (cut)"
  key g
  wait_colour 200 300 68 4 4 170 170 170 || die "the race screen did not come (cut)"
  # The runners on their way (their lanes change): the recording is cut mid-race.
  wait_change 200 80 36 472 232 || die "no race under way (cut)"
  kill -TERM "$game_pid"
  finish 20
  if [ "$status" = 0 ]; then
    pass "SIGTERM mid-race: status 0"
  else
    fail "SIGTERM mid-race: status $status"
  fi
  if [ "$(tail -c 1 "$out/cut.kw58" | od -An -c | tr -d ' ')" = '\n' ]; then
    pass "the cut recording ends on a whole line"
  else
    fail "the cut recording ends mid-line"
  fi
  (cd "$out" && "$kw58" --script cut.kw58 --out cut --stats >cut.out 2>cut.err)
  status=$?
  if [ "$status" = 3 ] && ! grep -q differs "$out/cut.err"; then
    pass "the cut recording replays to its last line (status 3)"
  else
    fail "cut recording: status $status, $(cat "$out/cut.err")"
  fi

  # --- A full disk mid-game (here a file-size limit of 1 KiB): one warning, the game goes on, the
  # file replays up to its last whole line. ---------------------------------------------------
  # shellcheck disable=SC2016  # expanded by the inner shell
  launch_kw58 "$out" "$out/full.out" "$out/full.err" bash -c 'ulimit -f 1 && exec "$0" "$@"' \
    "$kw58" --square --scale 1 --record "$out/full.kw58" || die "no window for the full disk"
  title
  key g
  brackets 1 2 3 4 5 6
  to_board || die "the odds board did not come (full disk)"
  # Each move of the cursor on the waiting board writes about 35 bytes: the limit comes soon.
  # shellcheck disable=SC2046  # forty key names, one word each
  key $(printf 'Down %.0s' $(seq 40))
  stake_entry
  typed 42
  key Return
  if wait_colour 200 432 64 128 240 255 255 255; then
    pass "the game went on: the stake shows"
  else
    fail "no stake after the disk filled"
  fi
  kill -TERM "$game_pid"
  finish 20
  # The game kept for --continue meets the same limit and says so for its own file.
  warnings=$(grep -cF "cannot write the recording $out/full.kw58:" "$out/full.err")
  if [ "$status" = 0 ] && [ "$warnings" = 1 ]; then
    pass "a full disk: one warning, the game went on"
  else
    fail "a full disk: status $status, $warnings warnings: $(cat "$out/full.err")"
  fi
  size=$(stat -c %s "$out/full.kw58")
  if [ "$size" -le 1024 ] && [ "$(tail -c 1 "$out/full.kw58" | od -An -c | tr -d ' ')" = '\n' ]; then
    pass "the recording stops on a whole line ($size bytes)"
  else
    fail "full recording: $size bytes"
  fi
  (cd "$out" && "$kw58" --script full.kw58 --out full >/dev/null 2>full-replay.err)
  status=$?
  if [ "$status" = 3 ] && [ ! -s "$out/full-replay.err" ]; then
    pass "it replays up to its last line"
  else
    fail "full recording replay: status $status, $(cat "$out/full-replay.err")"
  fi
}

"${part}_part"
end_checks "replay ($part)"
