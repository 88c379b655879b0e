# shellcheck shell=bash
# Sourced after tests/window/launch.sh by the window tests and tools that go through the settings
# screens in a window with square pixels at scale 1. The menu line (row 10 from column 17, on the
# black panel whatever the background) tells the settings menu, the speed adjuster and the colour
# menu apart; what each one looks like comes from the game itself, a headless run's snapshots.
#
#   menu_lines KW58 DIR   plays the settings screens headless with KW58 into DIR and keeps their
#                         menu lines there for `menu`; returns 1 when it could not
#   menu NAME             waits until the window's menu line is that of NAME (settings, speed or
#                         colour); returns 1 when it never is. A channel sub-menu is seen by the
#                         background it sets (wait_colour).
#   menu_is NAME          whether the menu line is that of NAME now

# The 50 columns of the longest line's text (the speed adjuster's last two are blank).
menu_area="128 144 400 16"
menu_dir=

menu_lines() {
  local kw58=$1 name
  menu_dir=$2
  mkdir -p "$menu_dir"
  # Each snap is taken at the first key request after the keys before it were taken; the speed
  # adjuster's line is written at the start of its first pass.
  printf '%s\n' wait 'snap settings' 'key 2' wait 'snap colour' 'key 3' wait 'key 1' 'polls 1' \
    'snap speed' >"$menu_dir/menus.script"
  "$kw58" --script "$menu_dir/menus.script" --out "$menu_dir" >/dev/null 2>&1
  for name in settings speed colour; do
    # shellcheck disable=SC2086  # the area is four numbers
    set -- $menu_area
    convert "$menu_dir/$name.png" -crop "$3x$4+$1+$2" +repage "rgb:$menu_dir/$name.rgb" 2>/dev/null ||
      return 1
  done
}

menu() {
  # shellcheck disable=SC2086  # the area is four numbers
  wait_region 200 "$menu_dir/$1.rgb" $menu_area
}

menu_is() {
  # shellcheck disable=SC2086  # the area is four numbers
  region $menu_area | cmp -s - "$menu_dir/$1.rgb"
}
