# Sourced by the window tests. launch_kw58 DIR STDOUT STDERR KW58 ARGS...: starts KW58 with ARGS
# in DIR, its output in the two files, and waits up to 10 s for its window. Sets $game_pid and
# $window (empty when no window came) and returns 1 without a window.
#
# On a heavily loaded machine Xvfb now and then refuses a connection at start-up, and the program
# rightly says it cannot open a window; that is the server, not what the tests are about, so such
# a start is tried again, three times at most.
launch_kw58() {
  local dir=$1 stdout=$2 stderr=$3 attempt
  shift 3
  for attempt in 1 2 3; do
    (cd "$dir" && exec "$@" >"$stdout" 2>"$stderr") &
    game_pid=$!
    window=
    for _ in $(seq 200); do
      window=$(xdotool search --pid "$game_pid" --name '^kw58$' 2>/dev/null | head -n 1)
      [ -n "$window" ] && return 0
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.05
    done
    grep -q 'no window could be opened' "$stderr" || return 1
    wait "$game_pid" 2>/dev/null
    echo "the X server refused the window (attempt $attempt); starting again"
  done
  return 1
}
