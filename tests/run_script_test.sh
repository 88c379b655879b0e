#!/bin/sh
# Plays one script through the real program and compares its text layers with the transcripts.
#   run_script_test.sh KW58 SCRIPT EXPECTED_DIR OUT_DIR
# The program is given the script's "# arguments: ..." line too (none without one), such as
# --lang en. The exit status must match the script's "# expect-status N" line (0 without one); every
# EXPECTED_DIR/NAME.txt must equal the OUT_DIR/NAME.txt the run wrote. With
# KW58_UPDATE_EXPECTED=1 the transcripts are written from this run instead (check them by eye).
set -u

if [ $# -ne 4 ]; then
  echo "usage: $0 KW58 SCRIPT EXPECTED_DIR OUT_DIR" >&2
  exit 2
fi
kw58=$1
script=$2
expected=$3
out=$4

want=$(sed -n 's/^# *expect-status *\([0-9][0-9]*\) *$/\1/p' "$script" | head -n 1)
[ -n "$want" ] || want=0
arguments=$(sed -n 's/^# *arguments: *//p' "$script" | head -n 1)

rm -rf "$out"
mkdir -p "$out"
# shellcheck disable=SC2086 # the arguments are words, split as the line has them
"$kw58" --script "$script" $arguments --out "$out" 2>"$out/stderr.log"
status=$?

failed=0
if [ "$status" -ne "$want" ]; then
  echo "exit status $status, expected $want; standard error:" >&2
  cat "$out/stderr.log" >&2
  failed=1
fi

if [ "${KW58_UPDATE_EXPECTED:-0}" = 1 ]; then
  mkdir -p "$expected"
  for produced in "$out"/*.txt; do
    [ -e "$produced" ] || continue
    cp "$produced" "$expected/"
    echo "updated $expected/$(basename "$produced")" >&2
  done
  exit $failed
fi

compared=0
for transcript in "$expected"/*.txt; do
  [ -e "$transcript" ] || continue
  name=$(basename "$transcript")
  compared=$((compared + 1))
  if [ ! -f "$out/$name" ]; then
    echo "the run wrote no $name" >&2
    failed=1
  elif ! diff -u "$transcript" "$out/$name" >&2; then
    echo "$name differs from $transcript (- expected, + this run)" >&2
    failed=1
  fi
done
echo "exit status $status, $compared transcript(s) compared"
exit $failed
