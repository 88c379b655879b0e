#!/bin/sh
# `kw58 --help` and the README's tables of options and window keys must say the same thing:
# every row "| `NAME` | WORDS |" of the README's "## Command line" section is a line
# "  NAME  WORDS" of the help, and every such line of the help is a row of the README.
#   docs_help_test.sh KW58 README
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 KW58 README" >&2
  exit 2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kw58-help.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

if ! "$1" --help >"$work/help.txt"; then
  echo "kw58 --help failed" >&2
  exit 1
fi

# README rows, as "NAME<tab>WORDS".
awk '
  /^##/ { inside = ($0 == "## Command line"); next }
  inside && /^\| `/ {
    n = split($0, cell, "|")
    if (n < 4) next
    name = cell[2]; words = cell[3]
    gsub(/^ *`|` *$/, "", name)
    gsub(/^ +| +$/, "", words)
    print name "\t" words
  }' "$2" | sort >"$work/readme.rows"

# Help lines indented by two spaces: the name, then two or more spaces, then the words.
awk '
  /^  [^ ]/ {
    line = substr($0, 3)
    at = index(line, "  ")
    if (at == 0) next
    name = substr(line, 1, at - 1)
    words = substr(line, at)
    sub(/^ +/, "", words)
    print name "\t" words
  }' "$work/help.txt" | sort >"$work/help.rows"

if [ ! -s "$work/readme.rows" ]; then
  echo "no option rows found in the '## Command line' section of $2" >&2
  exit 1
fi
if ! diff -u "$work/readme.rows" "$work/help.rows" >&2; then
  echo "the README's option and key tables (-) and kw58 --help (+) disagree" >&2
  exit 1
fi
echo "$(wc -l <"$work/help.rows") options and keys agree"
