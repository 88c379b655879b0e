#!/usr/bin/env bash
# The program's two ordinary endings, repeated on a loaded machine: COUNT times the window is
# closed on the odds board (a WM_DELETE_WINDOW message, as a window manager's close button
# sends), and COUNT times Q is pressed there. Every run must end with status 0.
# The X server, the program and a CPU load (stress-ng, two workers a CPU) all share the same two
# CPUs, so the server lags behind its clients as it does on a busy machine, whatever the size of
# the machine the test runs on. Runs go four at a time, each of the four workers with its own
# server: windows on one server without a window manager would lie on top of each other, and a
# covered window's pixels can not be read.
#
#   tests/window_stress.sh KW58 X11_TOOL OUT_DIR [COUNT]     (COUNT defaults to 100)
#
# Prints how many runs of each kind ended with another status, and how many of those said
# "BadWindow" on standard error. Exits 77 (skipped) when Xvfb, xdotool or stress-ng is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"

if [ $# -lt 3 ]; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR [COUNT]" >&2
  exit 2
fi
kw58=$(realpath "$1")
x11tool=$(realpath "$2")
out=$3
count=${4:-100}
need_tools Xvfb xdotool stress-ng taskset
out=$(fresh_dir "$out")
LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
export SDL_AUDIODRIVER=dummy

kParallel=4
kCpus=2

# The first two CPUs this process may run on (all of them on a two-core machine).
allowed_cpus() {
  local part parts from to cpu allowed=()
  IFS=, read -ra parts <<<"$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)"
  for part in "${parts[@]}"; do
    from=${part%-*}
    to=${part#*-}
    for ((cpu = from; cpu <= to; cpu++)); do allowed+=("$cpu"); done
  done
  local IFS=,
  echo "${allowed[*]:0:kCpus}"
}
cpus=$(allowed_cpus)
taskset -pc "$cpus" $$ >/dev/null || { echo "FAIL: cannot pin to CPUs $cpus"; exit 1; }

stress_pid=
pids=()
cleanup() {
  [ -n "$stress_pid" ] && kill "$stress_pid" 2>/dev/null
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
}
trap cleanup EXIT

stress-ng --cpu $((2 * kCpus)) --timeout 3600 --quiet >"$out/stress.log" 2>&1 &
stress_pid=$!

# shot WHAT: what the window shows now, as OUT_DIR/WHAT.xwd.
shot() { xwd -id "$window" -silent >"$out/$1.xwd" 2>/dev/null; }

# wait_pixel X Y RRGGBB SECONDS: whether the window shows the colour there in time.
wait_pixel() { "$x11tool" wait-pixel "$window" "$@"; }
key() { xdotool key --window "$window" --delay 120 "$@" 2>/dev/null; }

# ended RESULTS WHAT: waits (at most 10 s) for the program to end and records its status, or
# "hung" with a screenshot of what the window showed.
ended() {
  local results=$1 what=$2 status
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    xwd -id "$window" -silent >"$out/$what.xwd" 2>/dev/null
    kill -9 "$game_pid"
    wait "$game_pid" 2>/dev/null
    echo "$what hung" >>"$results"
    return
  fi
  wait "$game_pid"
  status=$?
  echo "$what $status" >>"$results"
}

# to_board: after the six brackets, once the start wait shows "Push G key." (its yellow at
# (312, 353)), G once, and the odds board's green money box. The first key after the sixth
# choice is dropped (a kept quirk): a G sent before the prompt may be lost. A wait that fails
# leaves a screenshot, NAME-noprompt.xwd or NAME-noboard.xwd.
to_board() {
  wait_pixel 312 353 FFFF00 5 || { shot "$1-noprompt"; return 1; }
  key g
  wait_pixel 420 40 00FF00 10 || { shot "$1-noboard"; return 1; }
}

# run_close N RESULTS, run_q N RESULTS: a new game, six brackets, G at the start wait, the odds
# board's green money box, then the close button or Q. (Closing on the title screen, where the
# game sleeps between key checks differently, ended badly far less often: 1 in 300 against 15
# in 100 on the board.)
run_close() { run_board close "$@"; }
run_q() { run_board q "$@"; }
run_board() {
  local how=$1 n=$2 results=$3
  local name="$how$n" board=1
  launch_kw58 "$out" /dev/null "$out/$name.err" "$kw58" --square --scale 1 ||
    { echo "$name nowindow" >>"$results"; kill -9 "$game_pid" 2>/dev/null; return; }
  if wait_pixel 1 1 FFFF00 10; then
    key g
    if wait_pixel 299 100 FFFF00 10; then
      key 1 2 3 4 5 6
      to_board "$name" && board=0
    fi
  fi
  if [ $board != 0 ]; then
    echo "$name noboard" >>"$results"
    kill -9 "$game_pid" 2>/dev/null
    return
  fi
  if [ "$how" = close ]; then
    "$x11tool" close "$window"
    ended "$results" "$name"
  else
    key q
    ended "$results" "$name"
  fi
}

# worker W KIND: every kParallel-th run of KIND, starting at W, on a server of its own.
worker() {
  local w=$1 kind=$2 n xvfb_pid
  mkdir -p "$out/x$w-$kind"
  # The programs still running when the test is interrupted end with their server.
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
  # Without the server's key repeat (-r): xdotool sends a key to the focused window through
  # XTEST, and a starved server that reads the release more than its repeat delay after the
  # press repeats the key, so one G at the start wait was also taken on the odds board and
  # started the race (the screenshot of the missed board showed the race under way).
  start_xvfb "$out/x$w-$kind" 800x600x24 -r || { echo "FAIL: no X server"; exit 1; }
  # The server at the lowest priority, behind the load: it reads its clients' requests late and
  # in bursts, as a busy desktop's server does.
  renice -n 19 -p "$xvfb_pid" >/dev/null
  for ((n = w; n <= count; n += kParallel)); do "run_$kind" "$n" "$out/$kind.results"; done
}

failures=0
t0=$(date +%s)
for kind in close q; do
  : >"$out/$kind.results"
  pids=()
  for ((w = 1; w <= kParallel; w++)); do
    worker "$w" "$kind" &
    pids+=($!)
  done
  wait "${pids[@]}"
  runs=$(wc -l <"$out/$kind.results")
  bad=$(awk '$2 != "0"' "$out/$kind.results" | wc -l)
  badwindow=0
  while read -r name status; do
    [ "$status" = 0 ] && continue
    grep -q BadWindow "$out/$name.err" 2>/dev/null && badwindow=$((badwindow + 1))
  done <"$out/$kind.results"
  echo "$kind: $runs runs, $bad did not end with status 0 ($badwindow of them with BadWindow)"
  if [ "$runs" != "$count" ] || [ "$bad" != 0 ]; then
    failures=$((failures + 1))
    awk '$2 != "0"' "$out/$kind.results" | head -n 5 | while read -r name status; do
      echo "  $name: $status"
      sed 's/^/    kw58: /' "$out/$name.err" 2>/dev/null | head -n 5
    done
  fi
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on CPUs $cpus; $(($(date +%s) - t0)) s"

if [ "$failures" -gt 0 ]; then
  echo "FAIL: not every run ended with status 0"
  exit 1
fi
echo "all $((2 * count)) runs ended with status 0"
