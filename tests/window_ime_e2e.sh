#!/usr/bin/env bash
# A Japanese input method as a player has it (ibus with mozc) under Xvfb, on in hiragana from the
# start ("on") or in direct input ("off"): the title, the brackets and the odds board by keys; P,
# "250" typed (through mozc: composed as "２５０", Return commits, Return enters), and the board
# shows 250 on the pair and 4750 in the money box exactly as the scripted game shows them; then the
# race and the result, and Q ends with status 0. With the input method on also: Space Space
# opens mozc's candidate window beside the entry cursor (a screenshot shows it), Escape takes the
# conversion back and a second Escape cancels only the composition, Backspace edits it, and
# closing the window with a composition open ends with status 0.
#
#   window_ime_e2e.sh KW58 X11_TOOL OUT_DIR on|off
#
# mozc's server refuses to run as root: as root the test makes the user kw58-ime and runs as it.
# Exits 77 (skipped, with the reason) where the tools, the input method or that user are missing.
set -u
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=window/launch.sh
source "$here/window/launch.sh"
# shellcheck source=window/ime_session.sh
source "$here/window/ime_session.sh"
skip=77
user='kw58-ime'

if [ $# -ne 4 ] || { [ "$4" != on ] && [ "$4" != off ]; }; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR on|off" >&2
  exit 2
fi
mode=$4

if [ -z "${KW58_IME_INNER:-}" ]; then
  for tool in Xvfb xdotool xwd convert compare dbus-launch ibus-daemon ibus; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit $skip; }
  done
  [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || { echo "no ibus-mozc: skipped"; exit $skip; }
  out=$3
  rm -rf "$out"
  mkdir -p "$out"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The user can read neither root's files nor, perhaps, the build tree: what it runs is copied.
  mkdir -p "$work/bin/window"
  cp "$1" "$work/bin/kw58"
  cp "$2" "$work/bin/kw58_x11_tool"
  cp "$0" "$work/bin/"
  cp "$here/window/launch.sh" "$here/window/ime_session.sh" "$work/bin/window/"
  cp "$here/lsan.supp" "$work/bin/"
  if [ "$(id -u)" = 0 ]; then
    reason=$(ime_user "$user") || { echo "$reason: skipped"; exit $skip; }
    command -v su >/dev/null || { echo "no su to run as $user: skipped"; exit $skip; }
    chown -R "$user" "$work"
    chmod 755 "$work"
    # shellcheck disable=SC2016  # expanded by the inner shell
    su -s /bin/bash "$user" -c 'KW58_IME_INNER=1 exec bash "$0" "$@"' \
      "$work/bin/$(basename "$0")" "$work/bin/kw58" "$work/bin/kw58_x11_tool" "$work/run" "$mode"
  else
    KW58_IME_INNER=1 bash "$work/bin/$(basename "$0")" "$work/bin/kw58" \
      "$work/bin/kw58_x11_tool" "$work/run" "$mode"
  fi
  status=$?
  cp -r "$work"/run/*.png "$work"/run/*.log "$work"/run/*.err "$work"/run/reference "$out/" 2>/dev/null
  exit $status
fi

# --- From here on as the unprivileged user. ---------------------------------------------------
kw58=$1
x11tool=$2
work=$3
mkdir -p "$work"
cd "$work" || exit 1
LSAN_OPTIONS="suppressions=$(dirname "$kw58")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
export SDL_AUDIODRIVER=dummy

xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  ime_stop
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# A step that others depend on: without it the rest cannot run.
fatal() {
  echo "FAIL: $*"
  [ -n "$window" ] && cp "$work/shot.png" "$work/failed.png" 2>/dev/null
  exit 1
}

start_xvfb "$work" 800x600x24 || exit 1
ime_start "$work" "$mode" || fatal "no input method session"
# The program keeps the session's private XDG_CONFIG_HOME: SDL finds ibus's address there.
keep_window_settings=1
pass "ibus runs mozc-jp, $mode at launch"

# The board as the scripted game shows it after the same keys and a stake of 250.
cat >"$work/reference.script" <<'EOF'
wait
key g
wait
key 1 2 3 4 5 6
wait
key g
wait
key p
wait
type 250
key enter
wait
snap board
EOF
"$kw58" --script "$work/reference.script" --out "$work/reference" >/dev/null 2>&1
[ -f "$work/reference/board.png" ] || fatal "the scripted game wrote no reference board"

window=
shot() {
  rm -f "$work/shot.png"
  xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$work/shot.png" 2>/dev/null
}
pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}
# nonblack W H X Y: the pixels in that box of the last screenshot that are not black.
nonblack() {
  convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -depth 8 txt:- 2>/dev/null |
    tail -n +2 | grep -vc '#000000'
}
# until TENTHS COMMAND...: screenshots until COMMAND succeeds on one, TENTHS tenths of a second
# at most.
until_shot() {
  local limit=$1 _
  shift
  for _ in $(seq "$limit"); do
    shot
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
is_pixel() { [ "$(pixel "$1" "$2")" = "$3" ]; }
has_colour() {  # has_colour W H X Y RRGGBB: the box shows that colour somewhere
  convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -depth 8 txt:- 2>/dev/null |
    grep -qi "#$5"
}
key() { xdotool key --window "$window" --delay 100 "$@"; }

# The entry field on row 23 from column 46: x 360.., y 352..367; the underline is on y 367.
field_blank() { [ "$(nonblack 64 14 360 352)" = 0 ]; }
# composed N: N full-width characters composed from column 46, underlined, nothing after them.
composed() {
  local end=$((360 + 16 * $1))
  [ "$(nonblack $((16 * $1)) 1 360 367)" = $((16 * $1)) ] &&
    [ "$(nonblack $((16 * $1)) 14 360 352)" -gt $((10 * $1)) ] &&
    [ "$(nonblack 32 14 "$end" 352)" = 0 ]
}
# typed N WIDTH: N characters of WIDTH pixels in the field as the game echoes them, none
# underlined.
typed() { [ "$(nonblack "$2" 14 $((360 + $2 * ($1 - 1))) 352)" -gt 5 ] &&
  [ "$(nonblack $(($2 * $1)) 1 360 367)" = 0 ]; }
stake_shown() { [ "$(nonblack 60 14 460 66)" -gt 10 ]; }

# mozc's candidate window is a popup of its own process (mozc_renderer), placed by the rectangle
# the game gives the input method: the entry cell, x 360.., y 352..367 in the game's window.
candidate_window() { xdotool search --onlyvisible --classname '^mozc_renderer$' 2>/dev/null | head -n 1; }
# geometry WINDOW PREFIX: sets PREFIX_X, PREFIX_Y, PREFIX_W and PREFIX_H to where WINDOW is on
# the screen.
geometry() {
  local line
  while IFS= read -r line; do
    case $line in
      X=* | Y=*) printf -v "$2_${line%%=*}" %s "${line#*=}" ;;
      WIDTH=*) printf -v "$2_W" %s "${line#*=}" ;;
      HEIGHT=*) printf -v "$2_H" %s "${line#*=}" ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$1" 2>/dev/null)
}
# Where the game's window and mozc's candidate list are, as beside_entry's geometry calls leave them.
game_X='' game_Y='' game_W='' game_H='' list_X='' list_Y='' list_W='' list_H=''
# conversion_undone: the two characters composed again, and no candidate window.
conversion_undone() { composed 2 && [ -z "$(candidate_window)" ]; }
# Its list starts with a column of candidate numbers, so the popup's left edge lies that far
# left of the cursor; the column is narrower than this.
candidate_number_column=48
# beside_entry: mozc's candidate window is shown directly under the entry cell, or directly
# above it where the screen has no room below, and from its left edge no further left of the
# cell than the number column.
beside_entry() {
  local id cell_x cell_y
  id=$(candidate_window)
  [ -n "$id" ] || return 1
  geometry "$window" game
  geometry "$id" list
  cell_x=$((game_X + 360))
  cell_y=$((game_Y + 352))
  echo "  candidate window ${list_W}x${list_H} at ($list_X, $list_Y); entry cell at ($cell_x, $cell_y)"
  { [ "$list_Y" = $((cell_y + 16)) ] || [ $((list_Y + list_H)) = "$cell_y" ]; } &&
    [ "$list_X" -le "$cell_x" ] && [ "$list_X" -ge $((cell_x - candidate_number_column)) ] &&
    [ $((list_X + list_W)) -gt "$cell_x" ]
}

# to_board: a new game up to the odds board by keys.
to_board() {
  launch_kw58 "$work" "$work/kw58.log" "$work/kw58.err" "$kw58" --square --scale 1 ||
    { cat "$work/kw58.err"; fatal "no kw58 window"; }
  xdotool windowfocus --sync "$window" 2>/dev/null
  until_shot 200 is_pixel 1 1 FFFF00 || fatal "no title screen"
  key g
  until_shot 200 is_pixel 299 100 FFFF00 || fatal "G on the title: no roster"
  pass "G on the title leads to the roster"
  key 1 2 3 4 5 6
  # The first key after the sixth choice is dropped (a kept quirk): G waits for "Push G key.".
  until_shot 200 is_pixel 312 353 FFFF00 || fatal "brackets 1..6: no start wait"
  key g
  until_shot 200 is_pixel 400 65 FF0000 || fatal "brackets 1..6 and G: no odds board"
  pass "brackets by keys and G: the odds board"
  key p
  # The entry cursor blinks under column 46.
  until_shot 200 is_pixel 362 367 FFFFFF || fatal "P: no line entry"
}

finish() {
  wait_game_end 20
  [ "$status" = 0 ] || [ "$status" = timeout ] || sed 's/^/  kw58: /' "$work/kw58.err"
}

to_board
if [ "$mode" = on ]; then
  key 2 5
  if until_shot 200 composed 2; then
    pass "2 5 compose at the entry cursor, underlined"
  else
    fail "no composition of two characters at the entry cursor"
  fi
  # Space converts, a second Space lists the candidates.
  key space space
  for _ in $(seq 200); do
    [ -n "$(candidate_window)" ] && break
    sleep 0.1
  done
  if [ -z "$(candidate_window)" ]; then
    fail "Space Space: no candidate window"
  elif beside_entry; then
    pass "Space Space: the candidate window opens beside the entry cursor"
    xwd -root -silent 2>/dev/null |
      convert xwd:- -crop "${game_W}x${game_H}+${game_X}+${game_Y}" +repage "$work/candidates.png"
  else
    fail "Space Space: the candidate window is not beside the entry cursor"
  fi
  key Escape
  if until_shot 200 conversion_undone; then
    pass "Escape ends the conversion: the candidate window closes, the composition is back"
  else
    fail "Escape did not take the conversion back to the composition"
  fi
  key Escape
  if until_shot 200 field_blank; then
    pass "Escape cancels the composition"
  else
    fail "the field is not blank after Escape"
  fi
  key 2 5 0 9 BackSpace
  if until_shot 200 composed 3; then
    pass "Backspace takes the 9 off the composition"
  else
    fail "no composition of three characters after 2 5 0 9 Backspace"
  fi
  cp "$work/shot.png" "$work/composition.png"
  key Return
  if until_shot 200 typed 3 16; then
    pass "Return commits: the game echoes three characters"
  else
    fail "Return did not commit the composition"
  fi
  stake_shown && fail "the committing Return reached the game"
  key Return
else
  key 2 5 0
  if until_shot 200 typed 3 8; then
    pass "2 5 0 typed directly"
  else
    fail "2 5 0 not echoed"
  fi
  key Return
fi
if until_shot 200 stake_shown; then
  pass "Return: the stake is on 1 - 2"
else
  fatal "no stake on 1 - 2"
fi
cp "$work/shot.png" "$work/board.png"

# The stake row and the money box, pixel for pixel as in the scripted game (the odds follow the
# clock and differ).
for box in "176x18+408+63:the stake of 250 on 1 - 2" "180x28+414+26:4750 in the money box"; do
  convert "$work/board.png" -crop "${box%%:*}" +repage "$work/window-box.png"
  convert "$work/reference/board.png" -crop "${box%%:*}" +repage "$work/script-box.png"
  differ=$(compare -metric AE "$work/window-box.png" "$work/script-box.png" null: 2>&1)
  if [ "$differ" = 0 ]; then
    pass "${box#*:}, as the scripted game"
  else
    fail "${box#*:}: $differ pixels differ from the scripted game"
  fi
done

key g
if until_shot 200 is_pixel 300 68 AAAAAA; then
  pass "G: the race"
else
  fatal "G: no race"
fi
if until_shot 1200 has_colour 144 16 32 352 FF0000; then
  pass "the race ends"
else
  fatal "no race end"
fi
key space
if until_shot 200 has_colour 144 16 32 320 FF0000; then
  pass "any key: the result and its menu"
else
  fatal "no result menu"
fi
key q 2>/dev/null # the window is gone before the key is released
finish
if [ "$status" = 0 ]; then
  pass "Q on the result menu: status 0"
else
  fail "Q: status $status"
fi

if [ "$mode" = on ]; then
  to_board
  key 2 5
  until_shot 200 composed 2 || fail "no composition before closing"
  "$x11tool" close "$window"
  finish
  if [ "$status" = 0 ]; then
    pass "closed with a composition open: status 0"
  else
    fail "closed with a composition open: status $status"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "input method $mode: all checks passed"
