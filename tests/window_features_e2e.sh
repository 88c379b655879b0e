#!/usr/bin/env bash
# What the window does for a player beyond the game, in the real window under Xvfb: F12 saves into
# XDG_PICTURES_DIR, never writes over a picture and names it in the title bar by its whole path
# (or says there why it could not); Pause
# and Alt+P hold the game and let it go on; the window keeps its size, shape and full screen
# for the next start (and a damaged settings file costs one warning); a --scale too big for the
# desktop is reduced with one line on standard error.
#
#   tests/window_features_e2e.sh KW58 X11_TOOL OUT_DIR
#
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"
# shellcheck source=window/menus.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/menus.sh"

if [ $# -lt 3 ]; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR" >&2
  exit 2
fi
kw58=$(realpath "$1")
x11tool=$(realpath "$2")
out=$3
need_tools Xvfb xdotool xwd convert
out=$(fresh_dir "$out")
LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
export SDL_AUDIODRIVER=dummy

xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

start_xvfb "$out" 1920x1200x24 || { echo "FAIL: no X server"; exit 1; }
menu_lines "$kw58" "$out/menus" || { echo "FAIL: the scripted game drew no menu lines"; exit 1; }

# start DIR ARGUMENTS...: kw58 in DIR, its standard error in $out/err.log; waits for the title's
# frame, at (1, 1) with --square --scale 1 and anywhere in the window otherwise, so that keys go
# to a game that reads them.
start() {
  local dir=$1 width height
  shift
  launch_kw58 "$dir" "$out/out.log" "$out/err.log" "$kw58" "$@" ||
    { fail "no kw58 window for: $*"; cat "$out/err.log"; return 1; }
  case " $* " in
    *" --square --scale 1 "*)
      "$x11tool" wait-pixel "$window" 1 1 FFFF00 20 || fail "no title screen for: $*" ;;
    *)
      IFS=x read -r width height <<<"$(size)"
      wait_colour 200 0 0 "$width" "$height" 255 255 0 || fail "no title screen for: $*" ;;
  esac
}
# finish: closes the window and expects status 0 (a 20 s bound tells an end from a hang).
finish() {
  local what=$1 status
  [ -n "$window" ] && "$x11tool" close "$window"
  wait_game_end 20
  if [ "$status" = 0 ]; then
    pass "$what: status 0"
  else
    fail "$what: status $status"
    sed 's/^/  kw58: /' "$out/err.log"
  fi
}
title() { xdotool getwindowname "$window" 2>/dev/null; }
size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
shot() { xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$out/$1.png" 2>/dev/null; }
changed() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1; }
key() { xdotool key --window "$window" "$@"; }
# The speed adjuster's slime walks in this strip of the panel.
slime_strip="100 110 440 24"
config="$out/config/kw58/window.conf"

# The player's home, so that no picture lands in the real one; without a user-dirs.dirs (each
# start gets a fresh XDG_CONFIG_HOME) the pictures folder is the environment's XDG_PICTURES_DIR.
export HOME="$out/home"
mkdir -p "$HOME"

# --- F12: three pictures in one second, three names; the title names each. -------------------
mkdir -p "$out/shots"
export XDG_PICTURES_DIR="$out/shots"
start "$out" --square --scale 1
key F12 F12 F12
# Each picture is written before its name goes to standard error.
wait_line 200 "$out/err.log" "^$out/shots/kw58-" 3 || fail "three F12 did not name three pictures"
names=$(cd "$out/shots" && ls kw58-*.png 2>/dev/null)
count=$(echo "$names" | grep -c .)
first=$(echo "$names" | sort | head -n 1)
base=${first%.png}
if [ "$count" = 3 ] && [ -f "$out/shots/$base-2.png" ] && [ -f "$out/shots/$base-3.png" ]; then
  pass "three F12 in a row: $base.png, -2, -3"
else
  # Two seconds may have passed between them; each second then starts its own series.
  if [ "$count" = 3 ]; then
    pass "three F12: three files (${names//$'\n'/ })"
  else
    fail "three F12 gave $count files: $names"
  fi
fi
last=$(grep "^$out/shots/kw58-" "$out/err.log" | tail -n 1)
if wait_title 200 "kw58 — saved $last"; then
  pass "the title says: kw58 — saved $last"
else
  fail "title after F12 is '$(title)'"
fi
# The notice stands for two seconds; how long is not checked here, only that it goes.
if wait_title 200 kw58; then
  pass "then the title is kw58 again"
else
  fail "title still '$(title)'"
fi
finish "F12"

# --- F12 where it cannot write: the title and standard error say so, the game goes on. --------
# A folder under a plain file can be neither made nor written, even by root.
touch "$out/plain"
export XDG_PICTURES_DIR="$out/plain/shots"
start "$out" --square --scale 1
key F12
if wait_title 200 "kw58 — cannot save $out/plain/shots/kw58-*: Not a directory"; then
  pass "the title says the picture was not saved: $(title)"
else
  fail "title after a failed F12 is '$(title)'"
fi
if grep -q "^kw58: cannot save $out/plain/shots/kw58-" "$out/err.log"; then
  pass "standard error says so too"
else
  fail "no failure on standard error: $(cat "$out/err.log")"
fi
# The game goes on: 2 opens the colour menu, 8 the red channel (background 777777).
xdotool type --window "$window" 2
menu colour || fail "2 did not open the colour menu after a failed F12"
xdotool type --window "$window" 8
if "$x11tool" wait-pixel "$window" 20 20 777777 20; then
  pass "the game goes on after a failed F12"
else
  fail "the game stopped after a failed F12"
fi
finish "failed F12"

# --- Pause: the slime of the speed adjuster stands still, keys are dropped, it goes on. -------
# shellcheck disable=SC2086  # the strip is four numbers
for how in Pause alt+p; do
  start "$out" --square --scale 1
  xdotool type --window "$window" 1
  if ! menu speed || ! wait_change 200 $slime_strip; then
    fail "$how: 1 did not set the slime walking"
  fi
  key "$how"
  if wait_title 200 "kw58 — paused"; then
    pass "$how: the title says kw58 — paused"
  else
    fail "$how: the title is '$(title)'"
  fi
  # 4 would leave the speed adjuster for the settings menu: the game must not see it.
  xdotool type --window "$window" 4
  shot paused1
  # Time passes on purpose: the picture must stand still through it.
  sleep 0.5
  shot paused2
  if [ "$(changed paused1 paused2)" = 0 ]; then
    pass "$how: the picture stands still while paused"
  else
    fail "$how: $(changed paused1 paused2) pixels changed while paused"
  fi
  key "$how"
  if wait_title 200 "kw58"; then
    pass "$how again: the title is kw58"
  else
    fail "$how again: '$(title)'"
  fi
  # Two steps of the slime and the speed adjuster's line still there: a 4 that had reached the
  # game would have ended the walk at the next key poll, within one step.
  if wait_change 200 $slime_strip && wait_change 200 $slime_strip && menu_is speed; then
    pass "$how again: the slime walks on; the 4 typed while paused never arrived"
  else
    shot going
    fail "$how again: the walk stopped (the 4 reached the game, or the delays stand still)"
  fi
  if [ "$how" = alt+p ]; then
    key "$how"
    wait_title 200 "kw58 — paused" || fail "alt+p did not pause a second time"
    finish "closing while paused"
  else
    finish "after $how"
  fi
done

# --- Alt+P on the odds board does not buy: its P never reaches the game. ----------------------
start "$out" --square --scale 1
xdotool type --window "$window" --delay 150 g
"$x11tool" wait-pixel "$window" 299 100 FFFF00 20 || fail "G did not open the roster"
xdotool type --window "$window" --delay 150 123456
# The first key after the sixth choice is dropped (a kept quirk): G once "Push  G  key." shows.
"$x11tool" wait-pixel "$window" 312 353 FFFF00 20 || fail "no start wait after six brackets"
xdotool type --window "$window" g
"$x11tool" wait-pixel "$window" 420 40 00FF00 20 || fail "G did not open the odds board"
key alt+p
wait_title 200 "kw58 — paused" || fail "alt+p on the odds board did not pause"
key alt+p
wait_title 200 "kw58" || fail "alt+p on the odds board did not go on"
# Down moves the board's cursor to 1 - 3: once it shows there, every key before it was taken,
# and a P among them would have opened the entry line, where Down leaves the cursor be.
key Down
"$x11tool" wait-pixel "$window" 400 81 FF0000 20 ||
  fail "Down after Alt+P did not move the board's cursor (did the P reach the game?)"
shot board
# A purchase would put its prompt and the entry cursor on the box at the bottom.
prompt=$(convert "$out/board.png" -crop 280x14+265+353 +repage -depth 8 txt:- | tail -n +2 |
  grep -vc '#000000')
if [ "$prompt" = 0 ]; then
  pass "Alt+P on the odds board bought nothing"
else
  fail "Alt+P on the odds board reached the game as P ($prompt pixels in the entry box)"
fi
finish "the odds board"

# --- The window remembers: size, then full screen; a damaged file costs one warning. ---------
keep_window_settings=1
export XDG_CONFIG_HOME="$out/config"
start "$out" --square --scale 1
xdotool windowsize "$window" 900 560
# The picture is centred anew in the larger window: the title's frame at (131, 81).
wait_colour 200 131 81 1 1 255 255 0 || fail "the resized window did not centre the picture"
finish "resized square window"
start "$out"
if [ "$(size)" = 900x560 ]; then
  pass "plain start: the last size (900x560)"
else
  fail "plain start after 900x560: $(size)"
fi
if grep -q '^square yes$' "$config"; then
  pass "the file says square"
else
  fail "file: $(cat "$config")"
fi
# Without a window manager nothing shows full screen; the server hands the key to the program
# before the close that follows it, and the file written at the end says what was asked for.
key F11
finish "full screen"
if grep -q '^fullscreen yes$' "$config" && grep -q '^width 900$' "$config"; then
  pass "full screen kept, with the size outside it"
else
  fail "file: $(cat "$config")"
fi
# Xvfb has no window manager to make a window full screen, so what SDL was asked for is read
# back from the file the next run leaves.
start "$out"
finish "full screen again"
if grep -q '^fullscreen yes$' "$config" && grep -q '^width 900$' "$config"; then
  pass "a plain start came back in full screen, 900x560 outside it"
else
  fail "file: $(cat "$config")"
fi
start "$out" --scale 1
if [ "$(size)" = 640x480 ]; then
  pass "--scale 1 wins over the file: 4:3, 640x480"
else
  fail "--scale 1 after the file: $(size)"
fi
finish "--scale 1"
if grep -q '^fullscreen no$' "$config" && grep -q '^square no$' "$config"; then
  pass "--scale 1 opened a 4:3 window, not full screen"
else
  fail "file: $(cat "$config")"
fi
printf 'width lots\n\x01\x02garbage\n' >"$config"
start "$out" --square
warnings=$(grep -c 'window.conf' "$out/err.log")
if [ "$warnings" = 1 ]; then
  pass "a damaged file: one warning ($(grep window.conf "$out/err.log"))"
else
  fail "a damaged file gave $warnings warnings: $(cat "$out/err.log")"
fi
if [ "$(size)" = 1280x800 ]; then
  pass "and the default size"
else
  fail "size with a damaged file: $(size)"
fi
finish "damaged file"
if grep -q '^width 1280$' "$config"; then
  pass "the damaged file is written anew"
else
  fail "file after the run: $(cat "$config")"
fi
unset keep_window_settings

# --- --scale 4 on a 1920 x 1200 desktop: the largest that fits, one line. ---------------------
# No window manager here, so no frame to ask for: the program keeps room for one (16 x 48), and
# at 4:3 any 4:3 size will do: 1536 x 1152.
start "$out" --scale 4
if [ "$(size)" = 1536x1152 ]; then
  pass "--scale 4 on 1920x1200 opens at 1536x1152"
else
  fail "--scale 4 opened $(size)"
fi
lines=$(grep -c 'does not fit' "$out/err.log")
if [ "$lines" = 1 ]; then
  pass "one line says so: $(grep 'does not fit' "$out/err.log")"
else
  fail "$lines lines about the scale: $(cat "$out/err.log")"
fi
position=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\2/p')
if [ "${position:-0}" -ge 0 ] && [ "${position:-0}" -le $((1200 - 1152)) ]; then
  pass "the window lies inside the desktop (top at $position)"
else
  fail "window top at $position"
fi
finish "--scale 4"
# What is kept is what was asked for: the next start on a larger desktop gets it.
kept="$out/err.log.config/kw58/window.conf"
if grep -qx 'width 2560' "$kept" && grep -qx 'height 1920' "$kept"; then
  pass "the size kept is --scale 4's 2560 x 1920, not the reduced one"
else
  fail "kept: $(cat "$kept")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all window feature checks passed"
