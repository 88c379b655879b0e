#!/usr/bin/env bash
# A new game's roster builds up in the real window under Xvfb: from G on the title to the
# finished roster the window shows at least three distinct pictures of a roster in the making,
# and the finished roster it waits on is the scripted player's snapshot, pixel for pixel.
#
#   tests/window_roster_e2e.sh KW58 X11_TOOL OUT_DIR
#
# The pictures in between are kept in OUT_DIR/pictures (N.ppm) to look at. Exits 77 (skipped)
# when Xvfb, xdotool or ImageMagick is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR" >&2
  exit 2
fi
kw58=$(realpath "$1")
x11tool=$(realpath "$2")
need_tools Xvfb xdotool xwd convert
out=$(fresh_dir "$3")
suppressions="$(dirname "$(realpath "$0")")/lsan.supp"
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_AUDIODRIVER=dummy
trap stop_window_test EXIT

# The roster as the scripted player leaves it, waiting for bracket 1; columns 1..36 (x < 288)
# are what the build-up draws, bracket entry's prompt and panel stand to the right.
printf 'clock 21:30:15.25\nwait\nsnap title\nkey g\nwait\nsnap roster\n' >"$out/roster.script"
"$kw58" --script "$out/roster.script" --out "$out" 2>"$out/script.log"
[ $? -eq 3 ] || { cat "$out/script.log"; echo "FAIL: the scripted roster"; exit 1; }
convert "$out/roster.png" -crop 288x400+0+0 rgb:"$out/built.rgb"
convert "$out/roster.png" rgb:"$out/roster.rgb"
convert "$out/title.png" rgb:"$out/title.rgb"

start_xvfb "$out" 1024x768x24 || exit 1
# Square pixels at scale 1: the window's picture is the snapshot's, pixel for pixel.
launch_kw58 "$out" "$out/out.log" "$out/err.log" "$kw58" --square --scale 1 ||
  { cat "$out/err.log"; echo "FAIL: no kw58 window"; exit 1; }
# The whole title first, so that nothing of its own drawing counts as a picture in between.
wait_region 200 "$out/title.rgb" 0 0 640 400 || fail "no title screen"

mkdir -p "$out/pictures"
if result=$("$x11tool" build-up "$window" 0 0 288 400 g "$out/built.rgb" "$out/pictures"); then
  echo "$result"
  pictures=$(sed -n 's/^pictures //p' <<<"$result")
  if [ "$pictures" -ge 3 ]; then
    pass "$pictures pictures of the roster building up before the finished one"
  else
    fail "only $pictures pictures between G and the finished roster"
  fi
else
  fail "the finished roster never came"
fi
if wait_region 200 "$out/roster.rgb" 0 0 640 400; then
  pass "the finished roster is the snapshot's"
else
  fail "the finished roster differs from the snapshot"
fi

"$x11tool" close "$window"
wait_game_end 20
if [ "$status" = 0 ]; then pass "closed, status 0"; else fail "closing ended with status $status"; fi
end_checks "roster build-up"
