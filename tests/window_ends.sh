#!/usr/bin/env bash
# How a run in the real window starts and ends when the player is not the one doing it, under
# Xvfb: a key held down while the program starts is not a press (the title stays until it is let
# go and pressed again), SIGHUP ends it as SIGTERM does (status 0, the window's settings written, the
# recording's end line there), and an X server that goes away ends it with status 1 and one
# line, after the recording's end line and the settings were written.
#
#   tests/window_ends.sh KW58 OUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, xwd or convert is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"

if [ $# -ne 2 ]; then
  echo "usage: $0 KW58 OUT_DIR" >&2
  exit 2
fi
kw58=$(realpath "$1")
out=$2
need_tools Xvfb xdotool xwd convert
out=$(fresh_dir "$out")
trap 'xdotool keyup g 2>/dev/null; stop_window_test' EXIT
export SDL_AUDIODRIVER=dummy

# The key repeat starts after 100 ms and comes every 20 ms: a held key repeats many times while
# the test looks.
start_xvfb "$out" 800x600x24 -ardelay 100 -arinterval 20 || { echo "FAIL: no X server"; exit 1; }

# start NAME ARGS...: kw58 with square pixels at scale 1; waits for the title's yellow frame.
start() {
  local name=$1
  shift
  launch_kw58 "$out" "$out/$name.out" "$out/$name.err" "$kw58" --square --scale 1 "$@" ||
    { fail "$name: no kw58 window"; cat "$out/$name.err"; return 1; }
  wait_colour 200 0 0 4 4 255 255 0 || { fail "$name: the title never appeared"; return 1; }
}
shot() { xwd -id "$window" -silent 2>/dev/null | convert xwd:- "$out/$1.png" 2>/dev/null; }
# settings_written NAME: the window's settings of run NAME are there and name its size.
settings_written() {
  grep -qx 'width 640' "$out/$1.err.config/kw58/window.conf" 2>/dev/null
}
# ends_with_end_line FILE HOW: the recording's last line is "# end: HOW", after a check.
ends_with_end_line() {
  [ "$(tail -n 1 "$1")" = "# end: $2" ] && tail -n 2 "$1" | head -n 1 | grep -q '^check '
}

# --- G held down from before the start: the title stays; a press after its release counts. --
# (G, as the title's key: launch_kw58 lets go of Q before every start.) The roster that G opens
# has yellow at (299, 100), where the title has none.
# roster_shown: G opened the roster.
roster_shown() { wait_colour 200 299 100 1 1 255 255 0; }
xdotool keydown g
if start held; then
  # Held on purpose for 1.5 s of repeats, which the title must not take for presses.
  sleep 1.5
  kill -0 "$game_pid" 2>/dev/null || fail "held G: the program ended"
  if [ -n "$(count_colour 0 0 4 4 255 255 0)" ] && [ -z "$(count_colour 299 100 1 1 255 255 0)" ]; then
    pass "held G: the title is still up after 1.5 s of its repeats"
  else
    shot held-g
    fail "held G: the title went away"
  fi
  # The server delivers the release before the press that follows it.
  xdotool keyup g
  xdotool key --window "$window" g
  if roster_shown; then
    pass "held G: a press after the release is taken"
  else
    shot held-g-after
    fail "held G: the press after the release did nothing"
  fi
  kill -TERM "$game_pid" 2>/dev/null
  wait_game_end 20
fi
xdotool keyup g

# --- SIGHUP: as SIGTERM. ------------------------------------------------------------------------
if start hup --record "$out/hup.kw58"; then
  xdotool key --window "$window" g
  roster_shown || fail "SIGHUP: G did not open the roster"
  kill -HUP "$game_pid"
  wait_game_end 20
  if [ "$status" = 0 ]; then
    pass "SIGHUP: status 0"
  else
    fail "SIGHUP: status $status"
    cat "$out/hup.err"
  fi
  if settings_written hup; then
    pass "SIGHUP: the window's settings were written"
  else
    fail "SIGHUP: no window settings"
  fi
  if ends_with_end_line "$out/hup.kw58" "the window was closed"; then
    pass "SIGHUP: the recording ends with a check and its end line"
  else
    fail "SIGHUP: the recording's end"
    tail -n 3 "$out/hup.kw58"
  fi
fi

# --- The X server goes away under the game. ------------------------------------------------------
if start lost --record "$out/lost.kw58"; then
  xdotool key --window "$window" g
  roster_shown || fail "display lost: G did not open the roster"
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
  wait_game_end 20
  if [ "$status" = 1 ]; then
    pass "display lost: status 1"
  else
    fail "display lost: status $status"
  fi
  if [ "$(cat "$out/lost.err")" = "kw58: the display went away" ]; then
    pass "display lost: one line on standard error"
  else
    fail "display lost: standard error was:"
    cat "$out/lost.err"
  fi
  if settings_written lost; then
    pass "display lost: the window's settings were written"
  else
    fail "display lost: no window settings"
  fi
  if ends_with_end_line "$out/lost.kw58" "the display went away"; then
    pass "display lost: the recording ends with a check and its end line"
  else
    fail "display lost: the recording's end"
    tail -n 3 "$out/lost.kw58"
  fi
fi

end_checks "window end"
