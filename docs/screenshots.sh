#!/bin/sh
# Plays docs/screenshots.script through the real program and checks that every screen of the
# README was reached, by a text that only that screen shows.
#   docs/screenshots.sh KW58 [DIR]       check, then copy the pictures into DIR
#   docs/screenshots.sh KW58 --compare DIR
#                                        check, then fail unless DIR holds exactly these
#                                        pictures, byte for byte
# Without DIR it only checks. To refresh the README's pictures after a change to the screens:
#   docs/screenshots.sh build/release/kw58 docs/screenshots
set -u

usage() {
  echo "usage: $0 KW58 [DIR | --compare DIR]" >&2
  exit 2
}

[ $# -ge 1 ] || usage
kw58=$1
shift
mode=check
target=
case $# in
  0) ;;
  1) mode=write target=$1 ;;
  2) [ "$1" = --compare ] || usage
     mode=compare target=$2 ;;
  *) usage ;;
esac

here=$(cd "$(dirname "$0")" && pwd)
script="$here/screenshots.script"
work=$(mktemp -d "${TMPDIR:-/tmp}/kw58-screenshots.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

"$kw58" --script "$script" --out "$work" 2>"$work/stderr.log"
status=$?
failed=0
if [ "$status" -ne 0 ]; then
  echo "kw58 ended with status $status, expected 0 (the game over and a key); standard error:" >&2
  cat "$work/stderr.log" >&2
  failed=1
fi

# Each picture and a text on it that shows the screen was reached. "race" must be a race still
# running: lanes drawn, no key prompt of the finish yet.
pictures="title speed colour roster brackets buying board race result game_over"
expect() {
  name=$1
  text=$2
  if [ ! -f "$work/$name.png" ] || [ ! -f "$work/$name.txt" ]; then
    echo "screen '$name' was not reached: no $name.png or $name.txt" >&2
    failed=1
  elif ! grep -qF -- "$text" "$work/$name.txt"; then
    echo "screen '$name' does not show '$text':" >&2
    cat "$work/$name.txt" >&2
    failed=1
  fi
}
refuse() {
  name=$1
  text=$2
  if [ -f "$work/$name.txt" ] && grep -qF -- "$text" "$work/$name.txt"; then
    echo "screen '$name' shows '$text', which it should not yet" >&2
    failed=1
  fi
}
expect title "《設定》     1:速度 　2:色調   G:Start"
expect title " kw58.exe "
expect speed "《速度調整》 1:高速   2:低速   3:色調整   4:設定"
expect colour "《色調》  青  　1  ←    →  2     3:設定"
expect roster " NO.0         スライムシンボリ"
expect roster "1  枠 = NO."
expect brackets "俺はヌモロだ。"
expect brackets "4  枠 = NO."
expect buying "購入金額 = 250"
expect board "1 - 5         8           250"
expect board "所持金 =     4750"
expect race "6 枠"
refuse race "Push Any Key"
refuse race "1  着"
expect result "枠番   1 - 5         配当  800"
expect result "払戻金      2000"
expect result "G:Start  R:Reset"
expect game_over "Game  Over."

if [ "$failed" -ne 0 ]; then
  exit 1
fi

case $mode in
  write)
    mkdir -p "$target" || exit 1
    for name in $pictures; do
      cp "$work/$name.png" "$target/$name.png" || exit 1
    done
    echo "wrote $(echo $pictures | wc -w) pictures to $target"
    ;;
  compare)
    for name in $pictures; do
      if [ ! -f "$target/$name.png" ]; then
        echo "$target/$name.png is missing; refresh with: $0 KW58 $target" >&2
        failed=1
      elif ! cmp -s "$work/$name.png" "$target/$name.png"; then
        echo "$target/$name.png differs from the screen the game draws now;" \
             "refresh with: $0 KW58 $target (and look at the pictures)" >&2
        failed=1
      fi
    done
    for committed in "$target"/*.png; do
      [ -e "$committed" ] || continue
      name=$(basename "$committed" .png)
      case " $pictures " in
        *" $name "*) ;;
        *) echo "$committed is no longer made by $script; remove it" >&2
           failed=1 ;;
      esac
    done
    [ "$failed" -eq 0 ] && echo "all $(echo $pictures | wc -w) pictures match $target"
    ;;
  *)
    echo "all screens reached"
    ;;
esac
exit $failed
