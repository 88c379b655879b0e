#!/usr/bin/env bash
# Whole-program figures of the window under Xvfb:
#   - time from start to the first frame on screen (the title's frame visible),
#   - CPU use while the game sits on a waiting screen for 20 s,
#   - peak memory,
#   - key-to-picture latency: from a key sent to the window (as xdotool sends it) to the changed
#     pixel on screen, median and worst of 50 presses on a waiting screen,
#   - mean and worst error of 200 delays of 25 ms (kw58_bench's BM_WindowDelay, which drives
#     the window host's delay in a real window),
#   - the wall time of a whole race with the game not kept, kept for --continue (as every game
#     in the window is), and kept with --record as well (three races each way, taken in turn;
#     from the race screen's first picture to "Push Any Key", read off the window).
#
#   bench/window_bench.sh [BUILD_DIR]      (default: build/release; a Release build)
set -u

build=$(realpath "${1:-build/release}")
kw58=$build/kw58
x11tool=$build/tests/kw58_x11_tool
bench=$build/bench/kw58_bench
for file in "$kw58" "$x11tool" "$bench"; do
  [ -x "$file" ] || { echo "missing $file: build the project in $build first"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }

# shellcheck source=../tests/window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/launch.sh"
work=$(mktemp -d)
trap stop_window_test EXIT
start_xvfb "$work" 1920x1200x24 || exit 1
# The window keeps its size between runs: the benchmark's own, away from the player's.
export XDG_CONFIG_HOME="$work/config"
# So does the game it keeps for --continue.
export XDG_STATE_HOME="$work/state"
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

# run_started X Y RRGGBB ARGUMENTS...: starts kw58 through the X11 tool, which reports when the
# pixel shows; sets $pid and $first_ms.
run_started() {
  local x=$1 y=$2 colour=$3
  shift 3
  # Every run starts from the defaults, not from the window the last one left, and with no
  # game kept (a plain start would ask about it before its window opens).
  rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
  (cd "$work" && exec "$x11tool" first-frame "$x" "$y" "$colour" "$kw58" "$@" \
    >"$work/frame.txt" 2>"$work/frame.err") &
  tool_pid=$!
  pid=
  for _ in $(seq 200); do
    pid=$(awk '/^pid/ {print $2}' "$work/frame.txt" 2>/dev/null)
    [ -n "$pid" ] && break
    sleep 0.05
  done
  first_ms=$(awk '/^first-frame-ms/ {print $2}' "$work/frame.txt")
}
close_game() {
  local window
  window=$(xdotool search --pid "$pid" --name '^kw58$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && "$x11tool" close "$window"
  wait "$tool_pid"
}

# Start to first frame, five times each way.
frames=()
for _ in 1 2 3 4 5; do
  run_started 10 3 FFFF00
  frames+=("$first_ms")
  close_game
done
square_frames=()
for _ in 1 2 3 4 5; do
  run_started 1 1 FFFF00 --square --scale 1
  square_frames+=("$first_ms")
  close_game
done
stats() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "median %.0f ms, worst %.0f ms", v[int((NR + 1) / 2)], v[NR]}'; }

# Key to picture: on the red channel of the colour menu 8 raises red (the background turns
# 887777) and 7 lowers it again (777777), each at once, while the menu otherwise only waits.
run_started 1 1 FFFF00 --square --scale 1
window=$(xdotool search --pid "$pid" --name '^kw58$' | head -n 1)
xdotool type --window "$window" 2
sleep 0.3
xdotool type --window "$window" 8
"$x11tool" wait-pixel "$window" 20 20 777777 5
"$x11tool" key-latency "$window" 20 20 8 887777 7 777777 50 >"$work/latency.txt"
mapfile -t latencies < <(awk '/^latency-ms/ {print $2}' "$work/latency.txt")
close_game
latency_stats() {
  printf '%s\n' "$@" | sort -n |
    awk '{v[NR] = $1} END {if (NR == 0) print "no presses"; else printf "median %.1f ms, worst %.1f ms (%d presses)", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR], NR}'
}

# CPU on the settings screen, which waits for a key; then the speed adjuster, whose slime walks
# on delays, for comparison; peak memory over both.
run_started 10 3 FFFF00
sleep 1
before=$(cpu_ticks "$pid")
sleep 20
after=$(cpu_ticks "$pid")
idle_cpu=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN {printf "%.2f", 100 * t / hz / 20}')
window=$(xdotool search --pid "$pid" --name '^kw58$' | head -n 1)
xdotool type --window "$window" 1
sleep 1
before=$(cpu_ticks "$pid")
sleep 5
after=$(cpu_ticks "$pid")
walk_cpu=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN {printf "%.1f", 100 * t / hz / 5}')
peak=$(awk -v kb="$(peak_kb "$pid")" 'BEGIN {printf "%.1f", kb / 1024}')
close_game

# A race from the odds board, in a window of its own; sets $race_ms.
die() { echo "$*" >&2; exit 1; }
# shellcheck source=../tests/window/play.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/play.sh"
race_ms() {
  launch_kw58 "$work" "$work/race.out" "$work/race.err" "$kw58" --square --scale 1 "$@" ||
    die "no window for the race"
  sleep 1
  key g
  brackets 1 2 3 4 5 6
  to_board || die "no odds board"
  "$x11tool" between "$window" 300 68 AAAAAA 32 352 144 16 FF0000 >"$work/race.txt" &
  local between_pid=$!
  sleep 0.3
  key g
  wait "$between_pid"
  race_ms=$(awk '/^between-ms/ {print $2}' "$work/race.txt")
  "$x11tool" close "$window"
  finish 10
}
# The game is kept for --continue in every run, as the player's is; the baseline keeps nothing
# (a state folder that cannot be made: the program says so and plays on).
unkept_races=()
kept_races=()
recorded_races=()
for round in 1 2 3; do
  state_home=/dev/null race_ms
  unkept_races+=("$race_ms")
  race_ms
  kept_races+=("$race_ms")
  # --record refuses a file that exists: a new one each round.
  race_ms --record "$work/race$round.kw58"
  recorded_races+=("$race_ms")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
cost() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%+.2f", 100 * (b - a) / a}'; }
unkept_median=$(median "${unkept_races[@]}")
kept_median=$(median "${kept_races[@]}")
recorded_median=$(median "${recorded_races[@]}")
keep_cost=$(cost "$unkept_median" "$kept_median")
record_cost=$(cost "$kept_median" "$recorded_median")

# CSV keeps the counters as plain numbers (the console form adds SI suffixes such as "m").
"$bench" --benchmark_filter='BM_WindowDelay/1' --benchmark_format=csv 2>/dev/null |
  grep -E '^(name|"BM_WindowDelay)' >"$work/delays.csv"
counter() {
  awk -F, -v name="\"$1\"" 'NR == 1 {for (i = 1; i <= NF; i++) if ($i == name) column = i}
                             NR == 2 {print $column}' "$work/delays.csv"
}
mean_error=$(counter mean_error_ms)
p99_error=$(counter p99_error_ms)
worst_error=$(counter worst_error_ms)

echo "kw58 window under Xvfb; load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
printf '%-40s %-50s %s\n' "measure" "result" "target"
printf '%-40s %-50s %s\n' "start to first frame, 4:3 1280x960" "$(stats "${frames[@]}")" "<= 150 ms"
printf '%-40s %-50s %s\n' "start to first frame, --square --scale 1" "$(stats "${square_frames[@]}")" "<= 150 ms"
printf '%-40s %-50s %s\n' "CPU on a waiting screen, 20 s" "$idle_cpu % of one core" "<= 0.5 %"
printf '%-40s %-50s %s\n' "CPU with the slime walking, 5 s" "$walk_cpu % of one core" "-"
printf '%-40s %-50s %s\n' "peak memory (VmHWM)" "$peak MB" "<= 60 MB"
printf '%-40s %-50s %s\n' "key to picture, waiting screen" "$(latency_stats "${latencies[@]}")" \
  "median <= 20 ms, worst <= 40 ms"
printf '%-40s %-50s %s\n' "200 delays of 25 ms" \
  "$(awk -v m="$mean_error" -v p="$p99_error" -v w="$worst_error" \
    'BEGIN {printf "mean error %.3f ms, 99th pct %.3f ms, worst %.3f ms", m, p, w}')" \
  "mean <= 0.3 ms, worst <= 2 ms"
printf '%-40s %-50s %s\n' "a race, not kept / kept" \
  "median $unkept_median / $kept_median ms ($keep_cost %)" "within 1 %"
printf '%-40s %-50s %s\n' "a race, kept / kept and --record" \
  "median $kept_median / $recorded_median ms ($record_cost %)" "within 1 %"
echo "  races not kept: ${unkept_races[*]} ms; kept: ${kept_races[*]} ms; with --record too: ${recorded_races[*]} ms"
