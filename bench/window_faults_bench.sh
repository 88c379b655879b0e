#!/usr/bin/env bash
# Figures of the window's faults under Xvfb, whose outcome alone tests/window_faults.sh checks:
#   - from the request to the end of the process, for the window's close button (a
#     WM_DELETE_WINDOW message) and for SIGTERM, mid-race, during line entry and on the
#     game-over screen: median and worst of five each,
#   - a whole race with a key held down all through it, the server repeating it every 2 ms,
#     against a race without (three each, taken in turn; from the race screen's first picture
#     to the red of "Push Any Key" or of the menu that follows it, read off the window).
#
#   bench/window_faults_bench.sh [BUILD_DIR]      (default: build/release; a Release build)
set -u

build=$(realpath "${1:-build/release}")
kw58=$build/kw58
x11tool=$build/tests/kw58_x11_tool
for file in "$kw58" "$x11tool"; do
  [ -x "$file" ] || { echo "missing $file: build the project in $build first"; exit 1; }
done
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../tests/window/launch.sh
source "$here/../tests/window/launch.sh"
# shellcheck source=../tests/window/play.sh
source "$here/../tests/window/play.sh"
work=$(mktemp -d)
trap stop_window_test EXIT
# The key repeat of the fault test: after 100 ms, every 2 ms.
start_xvfb "$work" 800x600x24 -ardelay 100 -arinterval 2 || exit 1
export SDL_AUDIODRIVER=dummy

kCloseRounds=5
kRaceRounds=3
# The runners' lanes, which a race under way keeps changing; the box at the bottom left, red once
# the race is over.
lanes="80 36 472 232"
race_over=(16 316 150 56)

die() { echo "$*" >&2; exit 1; }
now_ns() { date +%s%N; }
start() {
  launch_kw58 "$work" "$work/run.out" "$work/run.err" "$kw58" --square --scale 1 ||
    die "no window: $(cat "$work/run.err")"
  title
}
board() {
  start
  key g
  brackets 1 2 3 4 5 6
  to_board || die "no odds board"
}

# Each screen: brings a new program to it, ready for the end.
mid_race() {
  board
  key g
  wait_colour 200 300 68 4 4 170 170 170 || die "no race screen"
  # shellcheck disable=SC2086  # a rectangle is four numbers
  wait_change 200 $lanes || die "no race under way"
}
line_entry() {
  board
  stake_entry
  typed 12
  wait_colour 200 368 352 8 14 255 255 255 || die "no echo of the typed digits"
}
game_over() {
  start
  key q
  wait_colour 200 272 208 112 16 255 255 255 || die "no game-over screen"
}

# ended_after HOW: asks the program to end (close or term) and sets $ended_ms to the
# milliseconds until the process is gone; it must end with status 0.
ended_after() {
  local t0 t1 status
  t0=$(now_ns)
  if [ "$1" = close ]; then "$x11tool" close "$window"; else kill -TERM "$game_pid"; fi
  wait "$game_pid"
  status=$?
  t1=$(now_ns)
  game_pid=
  [ "$status" = 0 ] || die "$1 ended with status $status"
  ended_ms=$(awk -v ns=$((t1 - t0)) 'BEGIN {printf "%.1f", ns / 1e6}')
}

stats() {
  printf '%s\n' "$@" | sort -n |
    awk '{v[NR] = $1} END {printf "median %.1f ms, worst %.1f ms", v[int((NR + 1) / 2)], v[NR]}'
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A ends
for screen in mid_race line_entry game_over; do
  for how in close term; do
    times=()
    for _ in $(seq $kCloseRounds); do
      "$screen"
      ended_after "$how"
      times+=("$ended_ms")
    done
    ends[$screen-$how]=$(stats "${times[@]}")
  done
done

# race HELD: a race from the odds board, with x down from its first picture when HELD is "held";
# sets $race_ms to its milliseconds.
race() {
  local between_pid
  board
  "$x11tool" between "$window" 300 68 AAAAAA "${race_over[@]}" FF0000 >"$work/race.txt" &
  between_pid=$!
  key g
  if [ "$1" = held ]; then
    "$x11tool" wait-pixel "$window" 300 68 AAAAAA 20 || die "no race screen"
    xdotool keydown --window "$window" x
  fi
  wait "$between_pid" || die "the race did not end"
  [ "$1" = held ] && xdotool keyup --window "$window" x
  "$x11tool" close "$window"
  finish 20
  race_ms=$(awk '/^between-ms/ {print $2}' "$work/race.txt")
}
plain_races=()
held_races=()
for _ in $(seq $kRaceRounds); do
  race plain
  plain_races+=("$race_ms")
  race held
  held_races+=("$race_ms")
done
plain_median=$(median "${plain_races[@]}")
held_median=$(median "${held_races[@]}")

echo "kw58 window faults under Xvfb; load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
printf '%-44s %-46s %s\n' "measure" "result" "target"
for screen in mid_race line_entry game_over; do
  for how in close term; do
    printf '%-44s %-46s %s\n' "$how to the end, ${screen//_/ } ($kCloseRounds)" \
      "${ends[$screen-$how]}" "<= 200 ms"
  done
done
printf '%-44s %-46s %s\n' "a race, plain / x held down (median of $kRaceRounds)" \
  "$plain_median / $held_median ms ($(awk -v a="$plain_median" -v b="$held_median" \
    'BEGIN {printf "%+.2f", 100 * (b - a) / a}') %)" "no stall"
echo "  races plain: ${plain_races[*]} ms; with x held down: ${held_races[*]} ms"
