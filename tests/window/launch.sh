# shellcheck shell=bash
# Sourced by the window tests and the window benchmark: starting the X server and the program,
# the checks, the clean-up at exit, and the waits for what the window shows, its title, a line
# on standard error and the end of the program.
#
# need_tools TOOL...: skips the test (status 77) when one of the tools is not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
  done
}

# fresh_dir DIR: DIR made anew and empty; prints its absolute path.
fresh_dir() {
  rm -rf "$1" && mkdir -p "$1" && realpath "$1"
}

# first_file PATH...: the first of the paths that exists (called with a pattern, the first file
# it names as the shell sorts them); nothing when none does.
first_file() {
  local path
  for path in "$@"; do
    if [ -e "$path" ]; then
      echo "$path"
      return
    fi
  done
}

# launch_kw58 DIR STDOUT STDERR KW58 ARGS...: starts KW58 with ARGS in DIR, its output in the
# two files, and waits up to 20 s for its window. Sets $game_pid and $window (empty when no
# window came) and returns 1 without a window. A start is never tried again: a program that
# cannot open its window is a failure the test reports.
#
# The window keeps its size, shape and full screen between runs in $XDG_CONFIG_HOME: the
# program gets a fresh one beside its STDERR, so that one run's window never shapes the next,
# unless $keep_window_settings is set: then it runs with the caller's XDG_CONFIG_HOME (the tests
# of that memory itself, and the input-method test, whose private one is where SDL finds ibus).
# F12's pictures go into DIR unless the caller set XDG_PICTURES_DIR, never into the real home.
# The game it keeps for --continue goes to a fresh XDG_STATE_HOME beside STDERR too, never to the
# player's, unless $state_home names the one to use (the tests of continuing).
launch_kw58() {
  local dir=$1 stdout=$2 stderr=$3 config=${XDG_CONFIG_HOME:-} state=${state_home:-}
  shift 3
  if [ -z "${keep_window_settings:-}" ]; then
    config="$stderr.config"
    rm -rf "$config"
  fi
  if [ -z "$state" ]; then
    state="$stderr.state"
    rm -rf "$state"
  fi
  # A test that ends the program with Q leaves the key held on the server: xdotool's own calls
  # on the window that Q closed fail with BadWindow, and xdotool exits before it sends the
  # release. The next window would then be told at focus that Q is down, which the game takes
  # for a press (it ended the title screen at once, or the next game at the board).
  xdotool keyup q 2>/dev/null
  (cd "$dir" && XDG_CONFIG_HOME=$config XDG_STATE_HOME=$state XDG_PICTURES_DIR=${XDG_PICTURES_DIR:-$PWD} \
    exec "$@" >"$stdout" 2>"$stderr") &
  game_pid=$!
  window=
  for _ in $(seq 400); do
    # --all: xdotool's search otherwise takes a window that meets any one of the conditions,
    # such as another kw58's window while two run, or a helper window of this program's.
    window=$(xdotool search --all --pid "$game_pid" --name '^kw58$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# start_xvfb DIR SIZE [XVFB_ARGS...]: starts a virtual X server of SIZE (e.g. 800x600x24) on a
# display it picks itself, so tests running side by side never share one; its log goes to
# DIR/xvfb.log. Sets $xvfb_pid and exports DISPLAY; returns 1 when the server did not come up.
# Without -noreset the server resets whenever its last client leaves, and a short-lived client
# (the polling `xdotool search`) is often that last client just as the program connects: the
# program's connection then fails and it rightly says it cannot open a window.
start_xvfb() {
  local dir=$1 size=$2
  shift 2
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset "$@" 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 400); do [ -s "$dir/display" ] && break; sleep 0.05; done
  [ -s "$dir/display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; return 1; }
  DISPLAY=":$(head -n 1 "$dir/display")"
  export DISPLAY
}

# The checks of a window test: one line each, failures counted in $failures; end_checks WHAT
# reports them at the end and exits 1 when any failed.
failures=${failures:-0}
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
end_checks() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all $1 checks passed"
}

# start_window_test OUT_DIR: the start most window tests share. OUT_DIR is made fresh ($out
# names it then) with a home folder in it, exported as $HOME; stop_window_test becomes the EXIT
# trap; an X server of 800 x 600 starts (the test exits when it does not) and SDL plays no sound.
start_window_test() {
  out=$(fresh_dir "$1")
  mkdir -p "$out/home"
  trap stop_window_test EXIT
  start_xvfb "$out" 800x600x24 || exit 1
  export SDL_AUDIODRIVER=dummy
  export HOME="$out/home"
}

# stop_window_test: the EXIT trap of every window test (trap stop_window_test EXIT); ends the game
# (hard: it may be the very thing that hangs) and the X server this test started, and removes
# $work when the test made one.
game_pid=${game_pid:-}
xvfb_pid=${xvfb_pid:-}
work=${work:-}
stop_window_test() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
  return 0
}

# wait_game_end SECONDS: waits up to SECONDS for the program $game_pid to end and sets $status to
# its exit status, or to "timeout" after killing it; $game_pid is cleared either way.
wait_game_end() {
  status=timeout
  for _ in $(seq $(($1 * 20))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid"
      # shellcheck disable=SC2034  # the caller's to read
      status=$?
      game_pid=
      return
    fi
    sleep 0.05
  done
  kill -9 "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}

# Every wait below has a bound, in tenths of a second of polling (each poll also takes the time
# of its screenshot, so the bound in seconds is longer still), and returns 1 when the bound
# passes: the caller fails with what never came. A bound is there to end a test that would
# otherwise hang, never to measure a speed: make it generous (tens of seconds).

# wait_for TENTHS COMMAND...: runs COMMAND until it succeeds, a tenth of a second apart.
wait_for() {
  local limit=$1 i=0
  shift
  until "$@"; do
    i=$((i + 1))
    [ $i -gt "$limit" ] && return 1
    sleep 0.1
  done
}

# count_colour X Y W H R G B: how many pixels of that rectangle of $window's picture show the
# colour r,g,b (empty for none).
count_colour() {
  xwd -id "$window" -silent 2>/dev/null |
    convert xwd:- -crop "$3x$4+$1+$2" +repage -format %c histogram:info: 2>/dev/null |
    sed -n "s/^ *\([0-9]*\):.*($5,$6,$7).*/\1/p" | head -n 1
}
shows_colour() { [ -n "$(count_colour "$@")" ]; }
# wait_colour TENTHS X Y W H R G B: waits until the rectangle shows the colour.
wait_colour() { wait_for "$1" shows_colour "${@:2}"; }

# region X Y W H: the RGB bytes of that rectangle of $window's picture, on standard output (a
# rectangle of a snapshot in the same form: `convert SNAP.png -crop WxH+X+Y rgb:FILE`).
region() {
  xwd -id "$window" -silent 2>/dev/null |
    convert xwd:- -crop "$3x$4+$1+$2" +repage rgb:- 2>/dev/null
}
region_is() { region "${@:2}" | cmp -s - "$1"; }
# wait_region TENTHS FILE X Y W H: waits until the rectangle shows exactly the bytes of FILE.
wait_region() { wait_for "$1" region_is "${@:2}"; }
region_sum() { region "$@" | md5sum; }
region_differs() { [ "$(region_sum "${@:2}")" != "$1" ]; }
# wait_change TENTHS X Y W H: waits until the rectangle shows something else than it does now
# (a picture that moves: the slime walking, the runners of a race).
wait_change() { wait_for "$1" region_differs "$(region_sum "${@:2}")" "${@:2}"; }

# title_is PATTERN: whether the window's title bar reads PATTERN, a shell pattern of the whole
# title (`*` for any text).
title_is() {
  # shellcheck disable=SC2053  # the pattern is meant to match as a pattern
  [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == $1 ]]
}
# wait_title TENTHS PATTERN: waits until the title bar reads PATTERN.
wait_title() { wait_for "$1" title_is "$2"; }

lines_match() { [ "$(grep -cE -- "$2" "$1" 2>/dev/null)" -ge "$3" ]; }
# wait_line TENTHS FILE REGEX [COUNT]: waits until COUNT lines (one unless given) of FILE (the
# program's standard error, say) match the extended regular expression REGEX.
wait_line() { wait_for "$1" lines_match "$2" "$3" "${4:-1}"; }
