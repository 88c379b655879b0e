#!/usr/bin/env bash
# kw58.exe's window under Xvfb, openbox and Wine:
#   - time from start to the first frame on screen (the title's frame visible), five starts,
#   - the wall time of three whole races at speed 1 (nominal 414 delays of 25 ms, 10.35 s), from
#     the race screen's first picture to "Push Any Key", read off the window.
#
#   bench/windows_bench.sh [WINDOWS_BUILD [LINUX_BUILD]]   (default: build/windows, build/release)
set -u

windows=$(realpath "${1:-build/windows}")
linux=$(realpath "${2:-build/release}")
exe=$windows/kw58.exe
x11tool=$linux/tests/kw58_x11_tool
wine=/usr/lib/wine/wine64
for file in "$exe" "$x11tool" "$wine"; do
  [ -x "$file" ] || { echo "missing $file: build the windows and release presets first"; exit 1; }
done

# shellcheck source=../tests/window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/launch.sh"
# shellcheck source=../tests/window/play.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/play.sh"
work=$(mktemp -d)
trap 'stop_window_test; [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null' EXIT
start_xvfb "$work" 1920x1200x24 || exit 1
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
export WINEPREFIX="$work/wine" WINEDEBUG=-all SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
die() { echo "$*" >&2; exit 1; }
# The prefix is made once, before the first measured start.
"$wine" "$exe" --version >/dev/null 2>&1 || die "wine cannot run $exe"

frames=()
for _ in 1 2 3 4 5; do
  rm -rf "$XDG_CONFIG_HOME"
  (cd "$work" && exec "$x11tool" first-frame 10 3 FFFF00 "$wine" "$exe" >"$work/frame.txt" 2>&1) &
  tool_pid=$!
  pid=
  for _ in $(seq 400); do
    pid=$(awk '/^pid/ {print $2}' "$work/frame.txt" 2>/dev/null)
    first=$(awk '/^first-frame-ms/ {print $2}' "$work/frame.txt" 2>/dev/null)
    [ -n "$pid" ] && [ -n "$first" ] && break
    sleep 0.05
  done
  frames+=("$first")
  window=$(xdotool search --all --pid "$pid" --name '^kw58$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && "$x11tool" close "$window"
  wait "$tool_pid"
done

races=()
for _ in 1 2 3; do
  launch_kw58 "$work" "$work/race.out" "$work/race.err" "$wine" "$exe" --square --scale 1 ||
    die "no window for the race"
  title
  key g
  brackets 1 2 3 4 5 6
  to_board || die "no odds board"
  "$x11tool" between "$window" 300 68 AAAAAA 32 352 144 16 FF0000 >"$work/race.txt" &
  between_pid=$!
  sleep 0.3
  key g
  wait "$between_pid"
  races+=("$(awk '/^between-ms/ {print $2}' "$work/race.txt")")
  "$x11tool" close "$window"
  wait_game_end 30
done

printf '%-40s %s\n' "start to first frame under Wine (ms)" "${frames[*]}"
printf '%-40s %s\n' "a speed-1 race under Wine (ms)" "${races[*]}"
