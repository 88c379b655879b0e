# Sourced after tests/window/launch.sh by the window tests and tools that play a game in the
# real window with xdotool, with square pixels at scale 1 (the window's client area is the
# picture itself). They use $window and $game_pid as launch.sh sets them, its wait_colour, and
# call die MESSAGE on a step that never comes.

key() { xdotool key --window "$window" --delay 150 "$@"; }
typed() { xdotool type --window "$window" --delay 150 "$@"; }

# brackets A B C D E F: once the roster has drawn and asks for the first bracket (white text
# below its picture box), the six slimes.
brackets() {
  wait_colour 100 296 344 200 32 255 255 255 || die "the roster did not ask for brackets"
  key "$@"
}
# to_board: G until the odds board's green money box shows.
to_board() {
  for _ in 1 2 3 4 5; do
    key g
    wait_colour 20 420 40 1 1 0 255 0 && return 0
  done
  return 1
}
# a_race R G B: G starts it (the background shows R G B between lanes 1 and 2), a few keys
# while the runners go, any key after the finish, until the result's menu shows.
a_race() {
  key g
  wait_colour 30 300 68 4 4 "$@" || die "the race screen did not come"
  key 1 x
  wait_colour 1200 32 352 144 16 255 0 0 || die "the race did not end"
  key space
  wait_colour 30 32 320 144 16 255 0 0 || die "the result menu did not come"
}

# finish SECONDS: waits for kw58 to end and sets $status ("timeout" if it did not). A key whose
# window went away while it was down stays down in the server (the Q and Shift of a Q, an Escape
# that repeats): it is let go, so the next window starts with none held.
finish() {
  wait_game_end "$1"
  xdotool keyup Shift_L Shift_R Escape space q 2>/dev/null
}
