#!/usr/bin/env bash
# What keeps a kept game safe, in the real window under Xvfb:
#  - a large record that is still within the bounds of a kept game, continued under
#    `ulimit -v 51200` (50 MB of address space): while it replays the title bar says how far it
#    is, and SIGTERM or closing the window ends the program with status 0 and the kept game as
#    it was (no record of its own left beside it);
#  - the flushes to the disk, seen by strace: the new record flushed before it takes the kept
#    game's name, the folder after, and the record again at a screen that waits.
#
#   tests/window_continue_safety.sh KW58 X11_TOOL OUT_DIR MEMORY_KIB SLOW_KEPT_GAME
#
# MEMORY_KIB is the `ulimit -v` of the continued game (51200; `unlimited` for a sanitizer
# build); SLOW_KEPT_GAME writes the slowest kept game the bounds accept
# (tests/window/slow_kept_game.cpp).
#
# Exits 77 (skipped) when Xvfb, xdotool or strace is missing.
set -u
# shellcheck source=window/launch.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/launch.sh"
# shellcheck source=window/play.sh
source "$(dirname "${BASH_SOURCE[0]}")/window/play.sh"

if [ $# -ne 5 ]; then
  echo "usage: $0 KW58 X11_TOOL OUT_DIR MEMORY_KIB SLOW_KEPT_GAME" >&2
  exit 2
fi
memory=$4
slow_kept_game=$(realpath "$5")
kw58=$(realpath "$1")
x11tool=$(realpath "$2")
out=$3
need_tools Xvfb xdotool strace
start_window_test "$out"
state_home="$out/state"
kept="$state_home/kw58/last.kw58"
version=$("$kw58" --version | cut -d' ' -f2)


# --- A large record, replaying under 50 MB of address space, ended while it replays. -------
# The speed setting left walking and then keys on the colour setting, each checked, to the
# bounds of a kept game: the slowest record to bring back, seconds to replay.
mkdir -p "$state_home/kw58" && chmod 700 "$state_home/kw58"
"$slow_kept_game" "$version" "$out/large.kw58" || die "no slow kept game written"
for how in term close; do
  cp "$out/large.kw58" "$kept"
  # shellcheck disable=SC2016  # $0 is the inner shell's
  launch_kw58 "$HOME" "$out/$how.out" "$out/$how.err" \
    bash -c 'ulimit -v "$1" && exec "$0" --square --scale 1 --continue' "$kw58" "$memory" ||
    die "no window for $how: $(cat "$out/$how.err")"
  if wait_title 300 'kw58 — continuing… [0-9]* %'; then
    pass "$how: the title bar says how far the replay is ($(xdotool getwindowname "$window"))"
  else
    fail "$how: the title reads '$(xdotool getwindowname "$window")'"
  fi
  if [ "$how" = close ]; then "$x11tool" close "$window"; else kill -TERM "$game_pid"; fi
  finish 20
  if [ "$status" = 0 ]; then
    pass "$how during the replay: status 0"
  else
    fail "$how: status $status"
  fi
  grep -q 'continued' "$out/$how.err" && fail "$how: the replay ran to its end first"
  if cmp -s "$kept" "$out/large.kw58" && [ ! -e "$kept.new" ]; then
    pass "$how: the kept game is as it was"
  else
    fail "$how: the kept game changed"
  fi
done

# --- The flushes, seen by strace. --------------------------------------------------------------
# strace is the program started here, kw58 its child: the window and the SIGTERM are found by
# the window's own process id.
rm -rf "$state_home"
# LeakSanitizer cannot work under ptrace: a sanitizer build's leak check is left to the runs above.
(cd "$HOME" && XDG_CONFIG_HOME="$out/flush.config" XDG_STATE_HOME=$state_home \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" exec strace -f -y -qq -e trace=fsync,fdatasync,rename,renameat,renameat2 -o "$out/strace.log" \
  "$kw58" --square --scale 1 --new >"$out/flush.out" 2>"$out/flush.err") &
strace_pid=$!
game_window() { window=$(xdotool search --name '^kw58$' 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_for 200 game_window || die "no window under strace: $(cat "$out/flush.err")"
game_pid=$(xdotool getwindowpid "$window")
title
key g
# The roster waits: its record is flushed within a second (a check line asks for it).
wait_colour 200 296 344 200 32 255 255 255 || die "the roster did not come"
wait_line 100 "$out/strace.log" "fsync\\(.*<$kept>\\)" ||
  fail "no flush of the record while the roster waited"
kill -TERM "$game_pid"
game_pid=$strace_pid
finish 20
if [ "$status" = 0 ]; then
  pass "SIGTERM under strace: status 0"
else
  fail "under strace: status $status"
fi
folder=$state_home/kw58
flushes=$(grep -oE "(fsync|rename[a-z0-9]*)\\(.*" "$out/strace.log" | sed -E 's/ = .*//')
echo "$flushes" >"$out/flushes.txt"
first_record=$(grep -nF "fsync(" "$out/flushes.txt" | grep -F "<$folder/last.kw58.new>" | head -n 1 | cut -d: -f1)
rename=$(grep -nE "rename.*last\.kw58\.new.*last\.kw58\"" "$out/flushes.txt" | head -n 1 | cut -d: -f1)
folder_after=$(grep -nF "<$folder>)" "$out/flushes.txt" | cut -d: -f1 | awk -v r="${rename:-0}" '$1 > r' | head -n 1)
if [ -n "$first_record" ] && [ -n "$rename" ] && [ -n "$folder_after" ] &&
  [ "$first_record" -lt "$rename" ]; then
  pass "the new record is flushed, then renamed, then its folder flushed"
else
  fail "flushes: $(cat "$out/flushes.txt")"
fi
if grep -qF "fsync(" "$out/flushes.txt" && grep -F "<$state_home>)" "$out/flushes.txt" >/dev/null; then
  pass "the folder made new is flushed in its parent"
else
  fail "no flush of $state_home"
fi

end_checks continue_safety
