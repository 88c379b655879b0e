#!/bin/sh
# Plays docs/screenshots.script through the real program, with the screens in Japanese and in
# English (--lang en), and checks that every screen of the README was reached, by a text that
# only that screen shows. The English pictures go into DIR/en.
#   docs/screenshots.sh KW58 [DIR]       check, then copy the pictures into DIR and DIR/en
#   docs/screenshots.sh KW58 --compare DIR
#                                        check, then fail unless DIR and DIR/en hold exactly
#                                        these pictures, byte for byte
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

mkdir -p "$work/en"
failed=0
for lang in ja en; do
  out=$work
  [ "$lang" = en ] && out=$work/en
  "$kw58" --script "$script" --lang "$lang" --out "$out" 2>"$out/stderr.log"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "kw58 --lang $lang ended with status $status, expected 0 (the game over and a key);" \
         "standard error:" >&2
    cat "$out/stderr.log" >&2
    failed=1
  fi
done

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

expect en/title "《Settings》 1:Speed  2:Colour G:Start"
expect en/speed "《Speed》    1:Faster 2:Slower 3:Colour   4:Back"
expect en/colour "《Colour》Blue  1  ←    →  2     3:Back"
expect en/roster " NO.0         Slime Shinbori"
expect en/roster "1  Bk = NO."
expect en/brackets "I'm Numoro."
expect en/brackets "4  Bk = NO."
expect en/buying "Stake    = 250"
expect en/board "1 - 5         8           250"
expect en/board "Money  =     4750"
expect en/race "6 Bk"
refuse en/race "Push Any Key"
refuse en/race "1  pl"
expect en/result "Pair   1 - 5     Dividend  800"
expect en/result "Payout      2000"
expect en/result "G:Start  R:Reset"
expect en/game_over "No money, no game, you know."

if [ "$failed" -ne 0 ]; then
  exit 1
fi

# write_pictures FROM TO, compare_pictures FROM TO: the pictures of one language.
write_pictures() {
  mkdir -p "$2" || exit 1
  for name in $pictures; do
    cp "$1/$name.png" "$2/$name.png" || exit 1
  done
  echo "wrote $(echo "$pictures" | wc -w) pictures to $2"
}
compare_pictures() {
  for name in $pictures; do
    if [ ! -f "$2/$name.png" ]; then
      echo "$2/$name.png is missing; refresh with: $0 KW58 $target" >&2
      failed=1
    elif ! cmp -s "$1/$name.png" "$2/$name.png"; then
      echo "$2/$name.png differs from the screen the game draws now;" \
           "refresh with: $0 KW58 $target (and look at the pictures)" >&2
      failed=1
    fi
  done
  for committed in "$2"/*.png; do
    [ -e "$committed" ] || continue
    name=$(basename "$committed" .png)
    case " $pictures " in
      *" $name "*) ;;
      *) echo "$committed is no longer made by $script; remove it" >&2
         failed=1 ;;
    esac
  done
  [ "$failed" -eq 0 ] && echo "all $(echo "$pictures" | wc -w) pictures match $2"
}

case $mode in
  write)
    write_pictures "$work" "$target"
    write_pictures "$work/en" "$target/en"
    ;;
  compare)
    compare_pictures "$work" "$target"
    compare_pictures "$work/en" "$target/en"
    ;;
  *)
    echo "all screens reached"
    ;;
esac
exit $failed
