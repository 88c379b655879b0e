#!/usr/bin/env bash
# The real window end to end: starts kw58 under Xvfb, types keys with xdotool, reads pixels from
# screenshots as a player would see them, then ends the program the ways a player does (close
# button, SIGTERM, SIGINT) and expects status 0 each time.
#
#   tests/window_e2e.sh KW58 X11_TOOL
#
# Exits 77 (skipped) when Xvfb is not installed.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"
# shellcheck source=window/menus.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/menus.sh"

kw58=$(realpath "$1")
x11tool=$(realpath "$2")
skip=77
# For sanitizer builds run by hand: the same suppressions ctest gives every test.
LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

command -v Xvfb >/dev/null || { echo "Xvfb not installed: skipped"; exit $skip; }
for tool in xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool not installed"; exit 1; }
done

work=$(mktemp -d)
trap stop_window_test EXIT

# A display number nobody uses, chosen by the server itself.
start_xvfb "$work" 1920x1200x24 || { echo "FAIL: no X server"; exit 1; }
menu_lines "$kw58" "$work/menus" || { echo "FAIL: the scripted game drew no menu lines"; exit 1; }

window=
# start ARGUMENTS...: runs kw58 in $work and waits for its window.
start() {
  launch_kw58 "$work" "$work/out.log" "$work/err.log" "$kw58" "$@" ||
    { fail "no kw58 window for: $*"; cat "$work/err.log"; return 1; }
}

# finish: waits for kw58 to end (a 20 s bound tells an end from a hang) and sets $status.
finish() {
  wait_game_end 20
  # A program that ended other than with 0 says why on standard error.
  [ "$status" = 0 ] || [ "$status" = timeout ] || sed 's/^/  kw58: /' "$work/err.log"
}

shot() {
  rm -f "$work/shot.png"
  [ -n "$window" ] && xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$work/shot.png" 2>/dev/null
}
# pixel X Y: the colour at (X, Y) of the last screenshot as RRGGBB.
pixel() {
  [ -f "$work/shot.png" ] || return 0
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}
# expect_pixel X Y RRGGBB WHAT: checks a pixel of the last screenshot.
expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  if [ "$got" = "$3" ]; then pass "$4"; else fail "$4: ($1, $2) is $got, expected $3"; fi
}
# until_pixel X Y RRGGBB: takes screenshots until the pixel shows (at most 20 s and more).
until_pixel() {
  for _ in $(seq 200); do
    shot
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}
keys() { xdotool type --window "$window" --delay 30 "$@"; }

yellow=FFFF00
grey=AAAAAA
black=000000

# --- Square pixels at 1x: the settings screen, keys, the palette, F12, the close button. -----
start --square --scale 1
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
if [ "$size" = "640x400" ]; then
  pass "window is 640x400"
else
  fail "window is $size, expected 640x400"
fi
until_pixel 1 1 $yellow || fail "the title's frame never appeared"
expect_pixel 1 1 $yellow "yellow frame one pixel inside the edge"
expect_pixel 0 0 $black "black outside the frame"
expect_pixel 20 20 $grey "light grey background"
expect_pixel 639 399 $yellow "the frame reaches the far corner"
expect_pixel 600 200 $grey "background right of the menu box"
expect_pixel 320 200 $black "the menu box is black"
# The menu line, row 10 from column 17, is white text on the black box.
white=$(convert "$work/shot.png" -crop 400x16+128+144 +repage -fill black +opaque white \
  -format '%[fx:round(mean*w*h)]' info:)
if [ "$white" -gt 100 ] 2>/dev/null; then
  pass "menu line shows white text ($white pixels)"
else
  fail "menu line has $white white pixels"
fi

# 2 opens the colour menu and 8 enters red; entering a channel recolours the background from
# the current levels (7, 7, 7), and a second 8 raises red to 8: the whole background changes
# at once.
keys 2
menu colour || fail "2 did not open the colour menu"
keys 8
if until_pixel 20 20 777777; then
  pass "the red menu sets the background to 777777"
else
  fail "background did not turn 777777 after 2 8 (is $(pixel 20 20))"
fi
keys 8
if until_pixel 20 20 887777; then
  pass "8 raises red: background 887777"
else
  fail "background did not turn 887777 (is $(pixel 20 20))"
fi
expect_pixel 630 390 887777 "the whole background changed"
keys 7
if until_pixel 20 20 777777; then
  pass "7 lowers red again"
else
  fail "background not back to 777777"
fi
keys 3
menu settings || fail "3 did not lead back to the settings menu"

# 1 opens the speed adjuster, where the slime walks on delays across the panel (its strip
# y 110..133): the picture keeps moving. 4 returns to the settings menu, which only waits: the
# picture stands still.
slime_strip="100 110 440 24"
keys 1
menu speed || fail "1 did not open the speed adjuster"
# shellcheck disable=SC2086  # the strip is four numbers
if wait_change 200 $slime_strip; then
  pass "the slime walks"
else
  fail "nothing moved in the speed adjuster"
fi
keys 4
menu settings || fail "4 did not lead back to the settings menu"
shot
cp "$work/shot.png" "$work/still1.png"
# A sleep on purpose: time must pass for the menu to show that it stands still.
sleep 0.3
shot
still=$(compare -metric AE "$work/still1.png" "$work/shot.png" null: 2>&1)
if [ "${still%% *}" = 0 ]; then
  pass "the settings menu stands still"
else
  fail "the settings menu changed by itself ($still pixels)"
fi

# F12: a snapshot in the pictures folder (here the program's folder: tests/window/launch.sh), its
# path on standard error; the game never sees it.
xdotool key --window "$window" F12
# The file is written before its name goes to standard error.
wait_line 200 "$work/err.log" 'kw58-[0-9]{8}-[0-9]{6}\.png$' || fail "F12: no picture named on standard error"
snapshot=$(first_file "$work"/kw58-*.png)
if [ -n "$snapshot" ]; then
  pass "F12 wrote $(basename "$snapshot")"
  if grep -q "$(basename "$snapshot")" "$work/err.log"; then
    pass "its name is on standard error"
  else
    fail "snapshot name not on standard error"
  fi
  ssize=$(convert "$snapshot" -format '%wx%h' info:)
  if [ "$ssize" = "640x400" ]; then
    pass "snapshot is 640x400"
  else
    fail "snapshot is $ssize"
  fi
else
  fail "F12 wrote no kw58-*.png"
fi

# A bigger window keeps the picture whole and centred on black.
xdotool windowsize "$window" 800 500
if until_pixel 81 51 $yellow; then
  pass "resized: picture centred at (80, 50)"
else
  fail "resized window: frame not at (81, 51)"
fi
expect_pixel 79 49 $black "resized: black around the picture"
expect_pixel 100 70 777777 "resized: background inside"

"$x11tool" close "$window"
finish
if [ "$status" = 0 ]; then
  pass "close button: status 0"
else
  fail "close button: status $status"
fi

# --- A stake typed in line entry, with full-width digits as an input method delivers them. ---
start --square --scale 1
until_pixel 1 1 $yellow || fail "no title screen"
keys g
if until_pixel 299 100 $yellow; then
  pass "G: the roster screen"
else
  fail "G did not lead to the roster"
fi
# The roster asks for the first bracket (white text on row 21), takes the six in turn and waits
# for G with "Push  G  key." in yellow on row 23. The first key after the sixth choice is
# dropped (a kept quirk): G goes only once the prompt shows.
wait_colour 200 296 344 200 32 255 255 255 || fail "the roster did not ask for brackets"
keys 123456
wait_colour 200 312 352 200 16 255 255 0 || fail "no \"Push G key.\" after six brackets"
keys g
if until_pixel 400 65 FF0000; then
  pass "six brackets and G: the odds board with its cursor"
else
  fail "no odds board after 1..6 G"
fi
nonblack() {  # nonblack W H X Y: pixels in that box of the last screenshot that are not black
  convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -depth 8 txt:- | tail -n +2 |
    grep -vc '#000000'
}
if [ "$(nonblack 60 14 460 66)" = 0 ]; then
  pass "no stake on 1 - 2 yet"
else
  fail "1 - 2 has a stake already"
fi
keys p
# The entry line's cursor blinks under column 46.
wait_colour 200 362 366 1 2 255 255 255 || fail "P: no line entry"
# xdotool types non-ASCII text as text input alone, the way an input method delivers it.
xdotool type --window "$window" --delay 100 '１２'
on=0
off=0
for _ in $(seq 20); do
  shot
  # The cursor: an underline under column 50 of row 23, after the prompt and the two digits.
  [ "$(pixel 395 367)" = FFFFFF ] && on=$((on + 1)) || off=$((off + 1))
  [ $on -gt 0 ] && [ $off -gt 0 ] && break
  sleep 0.1
done
if [ $on -gt 0 ] && [ $off -gt 0 ]; then
  pass "the entry cursor blinks after the typed digits"
else
  fail "entry cursor: on in $on, off in $off screenshots"
fi
if [ "$(nonblack 16 16 376 352)" -gt 10 ]; then
  pass "the full-width digits are echoed"
else
  fail "no echo of the typed digits"
fi
xdotool key --window "$window" Return
staked() { shot && [ "$(nonblack 60 14 460 66)" -gt 10 ]; }
for _ in $(seq 200); do staked && break; sleep 0.1; done
if staked; then
  pass "Enter: the stake shows on 1 - 2"
else
  fail "no stake on 1 - 2 after typing 12 and Enter"
fi
if [ "$(pixel 395 367)" = 000000 ]; then
  pass "the cursor is gone after Enter"
else
  fail "cursor still shown after Enter"
fi
keys q 2>/dev/null  # the window is gone before the key is released
# xdotool gave up at the vanished window with q still down in the server, whose key repeat
# would type q into the next window (the title takes it as the way to quit): let it go.
xdotool keyup q 2>/dev/null
finish
if [ "$status" = 0 ]; then
  pass "Q on the odds board ends the game: status 0"
else
  fail "Q on the odds board: status $status"
fi

# --- 4:3 at the default size: 1280 x 960, sharp frame. -------------------------------------
start
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
if [ "$size" = "1280x960" ]; then
  pass "4:3 window is 1280x960"
else
  fail "4:3 window is $size"
fi
# Picture row 1 covers window rows 1.2 to 2.4; row 3 lies wholly inside it.
if until_pixel 10 3 $yellow; then
  pass "4:3: frame at (10, 3)"
else
  fail "4:3: no frame at (10, 3)"
fi
expect_pixel 3 100 $yellow "4:3: left edge of the frame two pixels wide"
expect_pixel 1 100 $black "4:3: black outside the frame"
expect_pixel 5 100 $grey "4:3: grey just inside the frame"
# SIGTERM in the speed adjuster, once the slime walks (its strip, rows 110..133 of the picture,
# is rows 264..320 of the window): the game runs on delays.
keys 1
wait_change 200 200 264 880 56 || fail "4:3: the slime does not walk"
kill -TERM "$game_pid"
finish
if [ "$status" = 0 ]; then
  pass "SIGTERM during delays: status 0"
else
  fail "SIGTERM: status $status"
fi

# --- Square 2x, SIGINT while waiting for a key. ---------------------------------------------
start --square --scale 2
if until_pixel 3 3 $yellow; then
  pass "square 2x: frame at (2..3, 2..3)"
else
  fail "square 2x: no frame"
fi
expect_pixel 1 1 $black "square 2x: black outside the frame"
kill -INT "$game_pid"
finish
if [ "$status" = 0 ]; then
  pass "SIGINT: status 0"
else
  fail "SIGINT: status $status"
fi

# --- No display: a clear message and status 1. ----------------------------------------------
(cd "$work" && timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$kw58" --square \
  >/dev/null 2>"$work/nodisplay.log")
status=$?
if [ "$status" = 1 ]; then
  pass "no display: status 1"
else
  fail "no display: status $status"
fi
if grep -q "kw58: " "$work/nodisplay.log"; then
  pass "no display: says why"
else
  fail "no display: no message"
fi

end_checks window
