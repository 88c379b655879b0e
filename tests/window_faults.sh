#!/usr/bin/env bash
# Faults a player causes in the real window, under Xvfb: the window closed or the program sent
# SIGTERM in the middle of a race, during line entry and on the game-over screen must end it with
# status 0 at once; a key held down through a whole race (the server's key repeat flooding the
# queue) must neither crash nor stall the race; 10,000 keys sent as fast as xdotool can must
# leave the program answering the next key.
#
#   tests/window_faults.sh KW58 X11_TOOL OUT_DIR [LATENCY_LIMIT_MS]
#
# LATENCY_LIMIT_MS (default 200) is the longest a close or SIGTERM may take from the request to
# the end of the process; every latency is printed. Exits 77 (skipped) when Xvfb, xdotool, xwd
# or convert is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"

if [ $# -lt 3 ]; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR [LATENCY_LIMIT_MS]" >&2
  exit 2
fi
kw58=$(realpath "$1")
x11tool=$(realpath "$2")
out=$3
limit_ms=${4:-200}
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")

trap stop_window_test EXIT

# A free display chosen by the server. The key repeat starts after 100 ms and then repeats every
# 2 ms, 500 keys a second: far more than the game takes, so a held key floods the queue.
start_xvfb "$out" 800x600x24 -ardelay 100 -arinterval 2 || { echo "FAIL: no X server"; exit 1; }
export SDL_AUDIODRIVER=dummy

window=
run=0
# start: runs kw58 with square pixels at scale 1 (the window is the 640 x 400 picture) and waits
# for its window.
start() {
  run=$((run + 1))
  launch_kw58 "$out" "$out/run$run.out" "$out/run$run.err" "$kw58" --square --scale 1 ||
    { fail "run $run: no kw58 window"; cat "$out/run$run.err"; return 1; }
  # The title's yellow frame: the game is drawing and reading keys.
  wait_colour 50 0 0 4 4 255 255 0 || { fail "run $run: the title never appeared"; return 1; }
}

shot() { xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$out/$1.png" 2>/dev/null; }
key() { xdotool key --window "$window" --delay 120 "$@"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# to_board: from the title, a new game, six brackets, then, once the start wait shows "Push G
# key." (its yellow at (312, 353)), G once, and the odds board's green money box. The first key
# after the sixth choice is dropped (a kept quirk): a G sent before the prompt may be lost.
to_board() {
  key g
  "$x11tool" wait-pixel "$window" 299 100 FFFF00 10
  key 1 2 3 4 5 6
  if "$x11tool" wait-pixel "$window" 312 353 FFFF00 5; then
    key g
    wait_colour 100 420 40 1 1 0 255 0 && return 0
  fi
  shot "run$run-no-board"
  fail "run $run: the odds board did not come"
  return 1
}
# The race screen: the grey background between lanes 1 and 2, where the board had black.
wait_race() { wait_colour 50 300 68 4 4 170 170 170; }
# The end of a race: "Push Any Key" in red in the box at the bottom left, or, once a key was
# taken, the next-action menu in red in the same place.
race_over_region="16 316 150 56 255 0 0"

# end_by HOW WHERE: asks the program to end (HOW = close: the window manager's close button,
# a WM_DELETE_WINDOW message; HOW = term: SIGTERM), and checks that it ends with status 0 within
# the limit. Prints the time from the request to the end of the process.
end_by() {
  local how=$1 where=$2 t0 t1 status watchdog
  # Should the program hang, this ends it after 5 s so the test fails instead of stalling.
  (sleep 5 && kill -9 "$game_pid" 2>/dev/null) &
  watchdog=$!
  t0=$(date +%s%N)
  if [ "$how" = close ]; then
    "$x11tool" close "$window"
  else
    kill -TERM "$game_pid"
  fi
  wait "$game_pid"
  status=$?
  t1=$(date +%s%N)
  kill "$watchdog" 2>/dev/null
  wait "$watchdog" 2>/dev/null
  game_pid=
  local ms=$(((t1 - t0) / 1000000))
  local what="$how $where: status $status after $ms ms"
  echo "latency: $how $where $ms ms"
  if [ "$status" != 0 ]; then
    fail "$what"
    tail -n 20 "$out/run$run.err"
  elif [ "$ms" -gt "$limit_ms" ]; then
    fail "$what (limit $limit_ms ms)"
  else
    pass "$what"
  fi
}

# --- Closing and SIGTERM in the middle of a race, during line entry, on the game-over screen. --
for how in close term; do
  if start && to_board; then
    key g
    if wait_race; then
      sleep 1.5
      wait_colour 1 $race_over_region && fail "the race ended within 1.5 s"
      end_by $how "mid-race"
    else
      fail "$how: the race screen did not come"
    fi
  fi
  [ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }

  if start && to_board; then
    # P asks for the stake on the entry line; a few digits are typed, Enter never comes.
    key p
    sleep 0.5
    xdotool type --window "$window" --delay 120 12
    sleep 0.3
    shot "run$run-entry"
    end_by $how "during line entry"
  fi
  [ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }

  if start; then
    # Q on the settings menu leads to the game-over screen: white text on black.
    key q
    if wait_colour 30 20 20 1 1 0 0 0; then
      sleep 0.3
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
  sleep 0.2
  key 8
  if wait_colour 20 20 20 1 1 119 119 119; then
    xdotool keydown --window "$window" 8
    sleep 1
    xdotool keyup --window "$window" 8
    wait_colour 20 20 20 1 1 255 119 119 && pass "a held 8 repeats: red went from 7 to 15" ||
      fail "holding 8 did not repeat (background $(count_colour 20 20 1 1 255 119 119))"
  else
    fail "the red channel did not open"
  fi
  key 3
  sleep 0.3

  # --- 10,000 keys as fast as xdotool sends them on the settings menu, then 2 and 8. ----------
  # x means nothing there; the flood fills the queue far beyond its room. Afterwards 2 must
  # still open the colour menu and 8 the red channel, which recolours the background to the
  # current levels (15, 7, 7) at once.
  flood=$(head -c 10000 /dev/zero | tr '\0' x)
  t0=$(now_ms)
  xdotool type --window "$window" --delay 0 "$flood"
  t1=$(now_ms)
  echo "flood: 10000 keys sent in $((t1 - t0)) ms"
  kill -0 "$game_pid" 2>/dev/null && pass "alive after 10000 keys" || fail "died during the flood"
  key 2
  sleep 0.3
  key 8
  t2=$(now_ms)
  # Drawn at once on the red channel's entry: FF7777 again after the grey of the settings menu.
  if wait_colour 50 20 20 1 1 255 119 119; then
    pass "after the flood 2 and 8 still act ($(($(now_ms) - t2)) ms to the new picture)"
  else
    shot "run$run-after-flood"
    fail "after the flood the keys 2 and 8 did nothing"
  fi
  end_by close "after the flood"
fi
[ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; }

# --- A key held down for a whole race: the race keeps its pace and ends. --------------------
# race_time HELD: plays to the board, starts the race, holds x down from the start when HELD is
# "held", and sets race_ms to the milliseconds until the race is over (empty if it never is).
race_ms=
race_time() {
  local held=$1 t0 t1 i=0
  race_ms=
  start && to_board || return 1
  key g
  wait_race || { fail "the race screen did not come"; return 1; }
  t0=$(now_ms)
  [ "$held" = held ] && xdotool keydown --window "$window" x
  while [ -z "$(count_colour $race_over_region)" ]; do
    i=$((i + 1))
    [ $i -gt 1200 ] && break
    sleep 0.1
  done
  t1=$(now_ms)
  [ "$held" = held ] && xdotool keyup --window "$window" x
  [ $i -gt 1200 ] && return 1
  race_ms=$((t1 - t0))
}
race_time plain
normal_ms=$race_ms
[ -n "$game_pid" ] && end_by close "after a plain race"
race_time held
held_ms=$race_ms
if [ -z "$normal_ms" ] || [ -z "$held_ms" ]; then
  fail "a race did not end (plain: ${normal_ms:-none} ms, x held: ${held_ms:-none} ms)"
else
  echo "race: $normal_ms ms plain, $held_ms ms with x held down"
  # The same race length give or take the screenshots' own pace: not more than half again.
  if [ "$held_ms" -le $((normal_ms * 3 / 2 + 1000)) ]; then
    pass "a held key did not stall the race ($held_ms ms against $normal_ms ms)"
  else
    fail "the race took $held_ms ms with x held down, $normal_ms ms without"
  fi
fi
if [ -n "$game_pid" ]; then
  kill -0 "$game_pid" 2>/dev/null && pass "alive after the held race" || fail "died in the held race"
  # The queued repeats are drained; Q on the next-action menu still ends the game. (xdotool's
  # key release then finds no window: its complaint is dropped.)
  key q 2>/dev/null
  (sleep 5 && kill -9 "$game_pid" 2>/dev/null) &
  watchdog=$!
  wait "$game_pid"
  status=$?
  kill "$watchdog" 2>/dev/null
  game_pid=
  [ "$status" = 0 ] && pass "Q after the held race: status 0" || fail "Q after the held race: status $status"
fi

end_checks "window fault"
