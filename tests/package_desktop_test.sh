#!/usr/bin/env bash
# The packaged program as a player starts it from the menu: on a 1280 x 1024 desktop with a
# window manager (openbox, under Xvfb), unpacked from the .deb of DEB_DIR.
#   - the window's class (WM_CLASS) is the desktop entry's StartupWMClass, the game's ID;
#   - the window is the largest 4:3 size that fits the desktop with the frame the manager drew
#     (not the quarter of it that a fallback to --scale 1 gave), and that start says nothing;
#   - closing it keeps the size asked for (the default), not the reduced one;
#   - a --scale that does not fit is reduced the same way, with one line on standard error;
#   - F12 saves into XDG_PICTURES_DIR of the player's user-dirs.dirs, the folder made when
#     missing, and standard error and the title bar give the whole path.
#
#   package_desktop_test.sh DEB_DIR WORK_DIR APP_ID
#
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or dpkg-deb is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 DEB_DIR WORK_DIR APP_ID" >&2
  exit 2
fi
for tool in Xvfb openbox xdotool xprop dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
deb=$(ls "$1"/kw58_*.deb 2>/dev/null)
[ -n "$deb" ] || { echo "no kw58_*.deb in $1 (package.build makes it)" >&2; exit 1; }
out=$2
app_id=$3
rm -rf "$out"
mkdir -p "$out/root" "$out/home"
out=$(realpath "$out")
dpkg-deb -x "$deb" "$out/root" || exit 1
kw58=$out/root/usr/games/kw58
entry=$out/root/usr/share/applications/$app_id.desktop
export SDL_AUDIODRIVER=dummy

wm_pid=
stop() {
  stop_window_test
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  return 0
}
trap stop EXIT

start_xvfb "$out" 1280x1024x24 || { echo "FAIL: no X server"; exit 1; }
openbox --config-file /dev/null >"$out/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
  { echo "FAIL: openbox did not come up"; cat "$out/openbox.log"; exit 1; }

# The player's own folders: settings and pictures as a desktop session has them.
export HOME=$out/home
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$XDG_CONFIG_HOME"
# shellcheck disable=SC2016 # $HOME is for the reader of the file
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
keep_window_settings=1

# window_size: the client area as WIDTHxHEIGHT; frame: "LEFT RIGHT TOP BOTTOM".
window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
frame() { xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,; }
# The frame comes a moment after the window; the program waits for it too.
wait_frame() {
  for _ in $(seq 100); do
    [ -n "$(frame)" ] && return 0
    sleep 0.05
  done
  return 1
}
# wait_size SIZE: the program sets its size once it knows the frame, a moment after the window.
wait_size() {
  for _ in $(seq 60); do
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
# largest LEFT RIGHT TOP BOTTOM: the largest 4:3 size (4k x 3k) inside 1280 x 1024 less the frame.
largest() {
  local width=$((1280 - $1 - $2)) height=$((1024 - $3 - $4)) k
  k=$((width / 4 < height / 3 ? width / 4 : height / 3))
  echo "$((4 * k))x$((3 * k))"
}
stop_game() {
  kill -TERM "$game_pid"
  wait_game_end 5
  if [ "$status" = 0 ]; then
    pass "$1: SIGTERM ends it with status 0"
  else
    fail "$1: status $status"
  fi
}

# --- From the menu: the class, the size, F12. ---------------------------------------------------
launch_kw58 "$out" "$out/out.log" "$out/err.log" "$kw58" ||
  { echo "FAIL: no window"; cat "$out/err.log"; exit 1; }
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= //p')
startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ "$class" = "\"$startup\", \"$startup\"" ] && [ "$startup" = "$app_id" ]; then
  pass "WM_CLASS is the entry's StartupWMClass: $startup"
else
  fail "WM_CLASS $class, the entry's StartupWMClass '$startup'"
fi

wait_frame || fail "openbox put no frame around the window"
read -r left right top bottom <<<"$(frame)"
expected=$(largest "$left" "$right" "$top" "$bottom")
if wait_size "$expected"; then
  pass "the window is the largest 4:3 size that fits with its frame ($left $right $top $bottom): $expected"
else
  fail "the window is $(window_size), not $expected (frame $left $right $top $bottom)"
fi
geometry=$(xdotool getwindowgeometry "$window")
x=$(echo "$geometry" | sed -n 's/.*Position: \([0-9-]*\),.*/\1/p')
y=$(echo "$geometry" | sed -n 's/.*Position: [0-9-]*,\([0-9-]*\).*/\1/p')
width=${expected%x*}
height=${expected#*x}
if [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le 1280 ] &&
  [ $((y + height + bottom)) -le 1024 ]; then
  pass "the frame lies inside the desktop (client at $x,$y)"
else
  fail "the frame leaves the desktop: client at $x,$y"
fi
if [ ! -s "$out/err.log" ]; then
  pass "the default size, reduced, says nothing"
else
  fail "a plain start said: $(cat "$out/err.log")"
fi

xdotool key --window "$window" F12
for _ in $(seq 100); do
  [ -n "$(ls "$HOME/Bilder" 2>/dev/null)" ] && break
  sleep 0.05
done
picture=$(first_file "$HOME"/Bilder/kw58-*.png)
if [ -n "$picture" ]; then
  pass "F12 saved $picture into XDG_PICTURES_DIR, made for it"
else
  fail "F12 saved nothing into $HOME/Bilder: $(ls "$HOME" "$out")"
fi
for _ in $(seq 60); do
  grep -qxF "$picture" "$out/err.log" && break
  sleep 0.05
done
if grep -qxF "$picture" "$out/err.log"; then
  pass "standard error names the whole path"
else
  fail "standard error says: $(cat "$out/err.log")"
fi
title=$(xdotool getwindowname "$window")
if [ "$title" = "kw58 — saved $picture" ]; then
  pass "the title bar names the whole path"
else
  fail "the title bar says '$title'"
fi
stop_game "from the menu"
config=$XDG_CONFIG_HOME/kw58/window.conf
if grep -qx 'width 1280' "$config" && grep -qx 'height 960' "$config"; then
  pass "the size kept is the default asked for, 1280 x 960, not $expected"
else
  fail "window.conf: $(cat "$config")"
fi

# --- --scale 2 does not fit either: the same size and one line. --------------------------------
launch_kw58 "$out" "$out/out.log" "$out/err.log" "$kw58" --scale 2 ||
  { echo "FAIL: no window for --scale 2"; cat "$out/err.log"; exit 1; }
wait_frame
if wait_size "$expected"; then
  pass "--scale 2 opens at $expected too"
else
  fail "--scale 2 opened at $(window_size), not $expected"
fi
lines=$(grep -c 'does not fit' "$out/err.log")
if [ "$lines" = 1 ] && [ "$(wc -l <"$out/err.log")" = 1 ]; then
  pass "one line says so: $(cat "$out/err.log")"
else
  fail "standard error: $(cat "$out/err.log")"
fi
stop_game "--scale 2"

end_checks "packaged desktop"
