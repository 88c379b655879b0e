#!/usr/bin/env bash
# Faults a player causes in the real window, under Xvfb: the window closed or the program sent
# SIGTERM in the middle of a race, during line entry and on the game-over screen must end it with
# status 0; a key held down through a whole race (the server's key repeat flooding the queue)
# must neither crash nor stall the race, which ends; 10,000 keys sent as fast as xdotool can must
# leave the program answering the next key. How fast it ends and how long the held race takes
# are figures of bench/window_faults_bench.sh.
#
#   tests/window_faults.sh KW58 X11_TOOL OUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, xwd or convert is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"
# shellcheck source=window/menus.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/menus.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR" >&2
  exit 2
fi
kw58=$(realpath "$1")
x11tool=$(realpath "$2")
out=$3
need_tools Xvfb xdotool xwd convert
out=$(fresh_dir "$out")

trap stop_window_test EXIT

# A free display chosen by the server. The key repeat starts after 100 ms and then repeats every
# 2 ms, 500 keys a second: far more than the game takes, so a held key floods the queue.
start_xvfb "$out" 800x600x24 -ardelay 100 -arinterval 2 || { echo "FAIL: no X server"; exit 1; }
export SDL_AUDIODRIVER=dummy
menu_lines "$kw58" "$out/menus" || { echo "FAIL: the scripted game drew no menu lines"; exit 1; }

window=
run=0
# start: runs kw58 with square pixels at scale 1 (the window is the 640 x 400 picture) and waits
# for its window.
start() {
  run=$((run + 1))
  launch_kw58 "$out" "$out/run$run.out" "$out/run$run.err" "$kw58" --square --scale 1 ||
    { fail "run $run: no kw58 window"; cat "$out/run$run.err"; return 1; }
  # The title's yellow frame: the game is drawing and reading keys.
  wait_colour 200 0 0 4 4 255 255 0 || { fail "run $run: the title never appeared"; return 1; }
}

shot() { xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$out/$1.png" 2>/dev/null; }
key() { xdotool key --window "$window" --delay 120 "$@"; }

# to_board: from the title, a new game, six brackets, then, once the start wait shows "Push G
# key." (its yellow at (312, 353)), G once, and the odds board's green money box. The first key
# after the sixth choice is dropped (a kept quirk): a G sent before the prompt may be lost.
to_board() {
  key g
  "$x11tool" wait-pixel "$window" 299 100 FFFF00 20
  key 1 2 3 4 5 6
  if "$x11tool" wait-pixel "$window" 312 353 FFFF00 20; then
    key g
    wait_colour 200 420 40 1 1 0 255 0 && return 0
  fi
  shot "run$run-no-board"
  fail "run $run: the odds board did not come"
  return 1
}
# The race screen: the grey background between lanes 1 and 2, where the board had black.
wait_race() { wait_colour 200 300 68 4 4 170 170 170; }
# The runners' lanes, where a race under way keeps changing the picture.
lanes="80 36 472 232"
# The end of a race: "Push Any Key" in red in the box at the bottom left, or, once a key was
# taken, the next-action menu in red in the same place.
race_over_region="16 316 150 56 255 0 0"

# end_by HOW WHERE: asks the program to end (HOW = close: the window manager's close button,
# a WM_DELETE_WINDOW message; HOW = term: SIGTERM), and checks that it ends with status 0. The
# bound of 20 s is the behaviour, not its speed: the program ends instead of hanging.
end_by() {
  local how=$1 where=$2
  if [ "$how" = close ]; then
    "$x11tool" close "$window"
  else
    kill -TERM "$game_pid"
  fi
  wait_game_end 20
  if [ "$status" = 0 ]; then
    pass "$how $where: status 0"
  else
    fail "$how $where: status $status"
    tail -n 20 "$out/run$run.err"
  fi
}

# --- Closing and SIGTERM in the middle of a race, during line entry, on the game-over screen. --
for how in close term; do
  if start && to_board; then
    key g
    # shellcheck disable=SC2086  # the rectangles are lists of numbers
    if wait_race && wait_change 200 $lanes; then
      # The runners are on their way, the race not yet over: the end comes mid-race.
      if [ -z "$(count_colour $race_over_region)" ]; then
        end_by $how "mid-race"
      else
        shot "run$run-race-over"
        fail "$how: the race was over before the test could end it"
      fi
    else
      shot "run$run-no-race"
      fail "$how: no race under way"
    fi
  fi
  [ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }

  if start && to_board; then
    # P asks for the stake on the entry line, whose cursor blinks under column 46; two digits
    # are typed and echoed there (the second in column 47), Enter never comes.
    key p
    if wait_colour 200 362 366 1 2 255 255 255; then
      xdotool type --window "$window" --delay 120 12
      wait_colour 200 368 352 8 14 255 255 255 || fail "$how: the digits typed were not echoed"
      shot "run$run-entry"
      end_by $how "during line entry"
    else
      shot "run$run-no-entry"
      fail "$how: P gave no line entry"
    fi
  fi
  [ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }

  if start; then
    # Q on the settings menu leads to the game-over screen, black with white text; its last
    # line, "Push any key." on row 14, is written just before it waits for the key.
    key q
    if wait_colour 200 272 208 112 16 255 255 255 && [ -n "$(count_colour 20 20 1 1 0 0 0)" ]; then
      end_by $how "on the game-over screen"
    else
      shot "run$run-no-game-over"
      fail "$how: the game-over screen did not come"
    fi
  fi
  [ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }
done

# --- Key repeat reaches the game: 8 held in the red channel raises red to its top. ------------
if start; then
  key 2
  menu colour || fail "2 did not open the colour menu"
  key 8
  if wait_colour 200 20 20 1 1 119 119 119; then
    xdotool keydown --window "$window" 8
    # Held for a second on purpose: the server repeats it some 450 times meanwhile, where 8
    # repeats take red from 7 to its top.
    sleep 1
    xdotool keyup --window "$window" 8
    if wait_colour 200 20 20 1 1 255 119 119; then
      pass "a held 8 repeats: red went from 7 to 15"
    else
      fail "holding 8 did not repeat (background $(count_colour 20 20 1 1 255 119 119))"
    fi
  else
    fail "the red channel did not open"
  fi
  key 3
  menu settings || fail "3 did not lead back to the settings menu"

  # --- 10,000 keys as fast as xdotool sends them on the settings menu, then 2 and 8. ----------
  # x means nothing there; the flood fills the queue far beyond its room. Afterwards 2 must
  # still open the colour menu and 8 the red channel, which recolours the background to the
  # current levels (15, 7, 7) at once.
  flood=$(head -c 10000 /dev/zero | tr '\0' x)
  xdotool type --window "$window" --delay 0 "$flood"
  if kill -0 "$game_pid" 2>/dev/null; then
    pass "alive after 10000 keys"
  else
    fail "died during the flood"
  fi
  key 2
  menu colour || fail "after the flood 2 did not open the colour menu"
  key 8
  # Drawn at once on the red channel's entry: FF7777 again after the grey of the settings menu.
  if wait_colour 200 20 20 1 1 255 119 119; then
    pass "after the flood 2 and 8 still act"
  else
    shot "run$run-after-flood"
    fail "after the flood the keys 2 and 8 did nothing"
  fi
  end_by close "after the flood"
fi
[ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }

# --- A key held down for a whole race: the race goes on and ends. ---------------------------
# x is held from the race screen's first picture to the race's end: its repeats flood the queue
# all through the race. The bound of two minutes (a race takes some ten seconds) only tells a
# stalled race from one that ends.
if start && to_board; then
  key g
  if wait_race; then
    xdotool keydown --window "$window" x
    # shellcheck disable=SC2086  # the rectangle is four numbers
    if wait_colour 1200 $race_over_region; then
      pass "the race ended with x held down"
    else
      shot "run$run-held-race"
      fail "the race did not end with x held down"
    fi
    xdotool keyup --window "$window" x
  else
    fail "the race screen did not come"
  fi
fi
if [ -n "$game_pid" ]; then
  if kill -0 "$game_pid" 2>/dev/null; then
    pass "alive after the held race"
  else
    fail "died in the held race"
  fi
  # The queued repeats are drained; Q on the next-action menu still ends the game. (xdotool's
  # key release then finds no window: its complaint is dropped.) The bound tells an end from a
  # hang.
  key q 2>/dev/null
  wait_game_end 20
  if [ "$status" = 0 ]; then
    pass "Q after the held race: status 0"
  else
    fail "Q after the held race: status $status"
  fi
fi

end_checks "window fault"
