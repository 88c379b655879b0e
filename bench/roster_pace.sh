#!/usr/bin/env bash
# The pace of a new game's roster building up in the window under Xvfb: from G on the title to
# the finished roster (the last of its twenty frames on screen), at speed 1 and at speed 10,
# three times each, with how many pictures of it in the making the window showed.
#
#   bench/roster_pace.sh [BUILD_DIR]      (default: build/release; a Release build)
set -u

build=$(realpath "${1:-build/release}")
kw58=$build/kw58
x11tool=$build/tests/kw58_x11_tool
for file in "$kw58" "$x11tool"; do
  [ -x "$file" ] || { echo "missing $file: build the project in $build first"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }

# shellcheck source=../tests/window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/launch.sh"
# shellcheck source=../tests/window/menus.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/menus.sh"
work=$(mktemp -d)
trap stop_window_test EXIT
export SDL_AUDIODRIVER=dummy
start_xvfb "$work" 1024x768x24 || exit 1
menu_lines "$kw58" "$work/menus" || { echo "no menu lines"; exit 1; }

# What the build-up draws (columns 1..36) as the scripted player's roster has it.
printf 'clock 21:30:15.25\nwait\nkey g\nwait\nsnap roster\n' >"$work/roster.script"
"$kw58" --script "$work/roster.script" --out "$work" 2>/dev/null
convert "$work/roster.png" -crop 288x400+0+0 rgb:"$work/built.rgb"

# build_up SPEED: one new game at that speed; prints "MS PICTURES".
build_up() {
  launch_kw58 "$work" "$work/out.log" "$work/err.log" "$kw58" --square --scale 1 ||
    { echo "no window" >&2; exit 1; }
  "$x11tool" wait-pixel "$window" 1 1 FFFF00 20
  if [ "$1" -gt 1 ]; then
    xdotool key --window "$window" 1
    menu speed
    for _ in $(seq 2 "$1"); do xdotool key --window "$window" 2; done
    xdotool key --window "$window" 4
    menu settings
  fi
  "$x11tool" build-up "$window" 0 0 288 400 g "$work/built.rgb" >"$work/build.txt"
  awk '/^build-up-ms/ {ms = $2} /^pictures/ {n = $2} END {print ms, n}' "$work/build.txt"
  "$x11tool" close "$window"
  wait_game_end 20
}

echo "kw58 window under Xvfb; load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for speed in 1 10; do
  runs=()
  for _ in 1 2 3; do runs+=("$(build_up "$speed")"); done
  printf 'speed %2s: G to the finished roster (ms, pictures between):' "$speed"
  printf ' %s' "${runs[@]/ /ms/}"
  echo
done
