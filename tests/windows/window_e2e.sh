#!/usr/bin/env bash
# kw58.exe's window under Xvfb, openbox and Wine, started from a folder named ゲーム with its
# pictures folder named 写真: its title screen is the Linux build's to the pixel, a key reaches
# the game (the speed adjuster's menu line is the Linux one), F12 writes into the pictures folder
# the environment names, the pause shows "kw58 — paused" in the title bar, the close button ends it with status 0 and leaves the game kept,
# --continue brings that game back, a second copy while one runs is refused the kept game, and
# the game it recorded replays on Linux through every check.
#
#   tests/windows/window_e2e.sh WINE ZIP LINUX_KW58 X11_TOOL OUT_DIR
#
# The program is the zip's kw58.exe, unzipped with the zip's other files into ゲーム.
#
# Exits 77 (skipped) when Xvfb, xdotool, xwd, ImageMagick or openbox is missing.
set -u
tests=$(dirname "${BASH_SOURCE[0]}")/..
# shellcheck source=tests/window/launch.sh
source "$tests/window/launch.sh"
# shellcheck source=tests/window/play.sh
source "$tests/window/play.sh"
# shellcheck source=tests/window/menus.sh
source "$tests/window/menus.sh"

if [ $# -ne 5 ]; then
  echo "usage: $0 WINE ZIP LINUX_KW58 X11_TOOL OUT_DIR" >&2
  exit 2
fi
wine=$1
zip=$(realpath "$2")
linux=$3
x11tool=$4
need_tools Xvfb xdotool xwd convert openbox
for tool in "$linux" "$x11tool"; do
  [ -x "$tool" ] || { echo "FAIL: no $tool: build the release preset first"; exit 1; }
done
out=$(fresh_dir "$5")
window=
die() {
  echo "FAIL: $*"
  [ -n "$window" ] && xwd -id "$window" -silent | convert xwd:- "$out/failed.png" 2>/dev/null
  exit 1
}
folder="$out/ゲーム"
pictures="$folder/写真"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip") || die "cannot unzip $zip"
[[ -f "$folder/kw58.exe" && -f "$folder/README.txt" && -f "$folder/COPYRIGHT.txt" ]] ||
  die "the zip holds $(ls "$folder")"

trap 'stop_window_test; [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null' EXIT
start_xvfb "$out" 800x600x24 || exit 1
# A window manager, as on a desktop: without one Wine waits 2 s on a closed window.
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm_pid=$!
# A Wine prefix of its own, made with this display: Wine's desktop belongs to the prefix's
# running server, and one started by the tests without a display would have no windows.
# Its home is the test's own: Wine links the prefix's Pictures folder to it.
mkdir -p "$out/home"
export HOME=$out/home WINEPREFIX=$out/wine WINEDEBUG=-all SDL_AUDIODRIVER=dummy
export XDG_PICTURES_DIR=$pictures
state_home="$out/state"
export state_home
# The prefix made before the first window, so that its first start is a start like any other.
"$wine" "$folder/kw58.exe" --version >"$out/prefix.log" 2>&1 || die "wine: $(cat "$out/prefix.log")"

# start NAME ARGUMENTS...: kw58.exe from ゲーム, its output in NAME.out and NAME.err.
start() {
  local name=$1
  shift
  launch_kw58 "$folder" "$out/$name.out" "$out/$name.err" "$wine" "$folder/kw58.exe" \
    --square --scale 1 "$@" || die "no window for $name: $(cat "$out/$name.err")"
}

# What the Linux build draws: the title screen below the walking slime, and the menu lines.
printf '%s\n' wait 'snap title' >"$out/title.script"
# The script ends while the title waits for a key: used up, status 3.
"$linux" --script "$out/title.script" --out "$out/linux" >/dev/null 2>&1
[ -s "$out/linux/title.png" ] || die "the Linux build drew no title screen"
title_area="0 140 640 260"
# shellcheck disable=SC2086  # the area is four numbers
set -- $title_area
convert "$out/linux/title.png" -crop "$3x$4+$1+$2" +repage "rgb:$out/title.rgb"
menu_lines "$linux" "$out/menus" || die "the Linux build drew no menu lines"

start first --record "$folder/記録.kw58"
title
# shellcheck disable=SC2086  # the area is four numbers
if wait_region 200 "$out/title.rgb" $title_area; then
  pass "the title screen is the Linux one"
else
  fail "the title screen differs from the Linux one"
fi
if wait_title 100 'kw58'; then
  pass "the title bar reads kw58"
else
  fail "the title bar reads '$(xdotool getwindowname "$window")'"
fi
key 1
if menu speed; then
  pass "a key reaches the game: the speed adjuster"
else
  fail "1 showed no speed adjuster"
fi

key F12
shot='kw58-[0-9]{8}-[0-9]{6}\.png$'
if wait_line 200 "$out/first.err" "$shot"; then
  name=$(grep -oE "$shot" "$out/first.err" | tail -n 1)
  if [ -s "$pictures/$name" ]; then
    pass "F12 saved $name into 写真"
  else
    fail "F12 said $(cat "$out/first.err") but 写真 holds $(ls "$pictures" 2>&1)"
  fi
else
  fail "F12 named no picture: $(cat "$out/first.err")"
fi

# The title bar's dash is the real one, as on Linux.
key alt+p
if wait_title 100 'kw58 — paused'; then
  pass "Alt+P: the title bar reads 'kw58 — paused'"
else
  fail "Alt+P: the title bar reads '$(xdotool getwindowname "$window")'"
fi
key alt+p
wait_title 100 'kw58' || fail "the pause did not end"

# A second copy while the first runs plays without keeping its game.
first_window=$window
first_pid=$game_pid
launch_kw58 "$folder" "$out/second.out" "$out/second.err" "$wine" "$folder/kw58.exe" \
  --square --scale 1 || die "no window for the second copy: $(cat "$out/second.err")"
if wait_line 200 "$out/second.err" "^kw58: this game is not kept \(another kw58 keeps its game in .* now\)$"; then
  pass "a second copy is refused the kept game"
else
  fail "the second copy said: $(cat "$out/second.err")"
fi
"$x11tool" close "$window"
wait_game_end 30
if [ "$status" = 0 ]; then
  pass "the second copy closed: status 0"
else
  fail "the second copy: status $status"
fi
window=$first_window
game_pid=$first_pid

"$x11tool" close "$window"
wait_game_end 30
if [ "$status" = 0 ]; then
  pass "close button: status 0"
else
  fail "close button: status $status"
fi
if [ -s "$state_home/kw58/last.kw58" ]; then
  pass "the game is kept"
else
  fail "no kept game in $state_home"
fi

start continued --continue
if menu speed; then
  pass "--continue brings back the speed adjuster"
else
  fail "the continued game shows no speed adjuster: $(cat "$out/continued.err")"
fi
if grep -q "^kw58: continued the game kept in " "$out/continued.err"; then
  pass "standard error says it was continued"
else
  fail "continued: $(cat "$out/continued.err")"
fi
"$x11tool" close "$window"
wait_game_end 30
if [ "$status" = 0 ]; then
  pass "the continued game closed: status 0"
else
  fail "continued: status $status"
fi

# The recording made under Wine, in a file of a non-ASCII name, replays on Linux.
"$linux" --script "$folder/記録.kw58" --out "$out/replayed" >"$out/replayed.log" 2>&1
replayed=$?
# The recording ends with the window closed on the speed adjuster: used up there, status 3.
if [ "$replayed" = 3 ]; then
  pass "the Wine recording replays on Linux"
else
  fail "the Wine recording on Linux: status $replayed, $(cat "$out/replayed.log")"
fi

# Without the XDG variables its files go to the known folders of the Windows profile.
profile="$WINEPREFIX/drive_c/users/$(whoami)"
launch_kw58 "$folder" "$out/known.out" "$out/known.err" \
  env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_PICTURES_DIR "$wine" "$folder/kw58.exe" \
  --square --scale 1 || die "no window without the XDG variables: $(cat "$out/known.err")"
title
key F12
if wait_line 200 "$out/known.err" "$shot"; then
  name=$(grep -oE "$shot" "$out/known.err" | tail -n 1)
  if grep -qF "\\Pictures\\$name" "$out/known.err" && [ -s "$profile/Pictures/$name" ]; then
    pass "F12 saved into the Pictures folder"
  else
    fail "F12 without XDG: $(cat "$out/known.err")"
  fi
else
  fail "F12 without XDG named no picture: $(cat "$out/known.err")"
fi
"$x11tool" close "$window"
wait_game_end 30
[ "$status" = 0 ] || fail "without XDG: status $status"
if [ -s "$profile/AppData/Roaming/kw58/window.conf" ]; then
  pass "the window's settings in %APPDATA%"
else
  fail "no window.conf in $profile/AppData/Roaming/kw58"
fi
if [ -s "$profile/AppData/Local/kw58/last.kw58" ]; then
  pass "the kept game in %LOCALAPPDATA%"
else
  fail "no last.kw58 in $profile/AppData/Local/kw58"
fi

end_checks "Windows window"
