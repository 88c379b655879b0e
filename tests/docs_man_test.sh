#!/bin/sh
# The manual page renders without a warning from man, and says what `kw58 --help` says: the same
# usage lines (its SYNOPSIS), the same options (the tags of its OPTIONS) and the same window keys
# (the tags of its WINDOW KEYS). Both lists are read afresh each time, so an option added to the
# program and not to the page, or the other way round, fails here. Exits 77, a skip, where man
# is not installed.
#   docs_man_test.sh KW58 PAGE
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 KW58 PAGE" >&2
  exit 2
fi
if ! command -v man >/dev/null; then
  echo "man not found (package man-db): skipped"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kw58-man.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

failed=0
# man --warnings passes groff's warnings on to standard error; there must be none.
if ! MANWIDTH=200 man --warnings -l "$2" >"$work/page.txt" 2>"$work/warnings.txt"; then
  echo "man could not render $2:" >&2
  cat "$work/warnings.txt" >&2
  exit 1
fi
if [ -s "$work/warnings.txt" ]; then
  echo "man --warnings -l $2 warns:" >&2
  cat "$work/warnings.txt" >&2
  failed=1
fi

if ! "$1" --help >"$work/help.txt"; then
  echo "kw58 --help failed" >&2
  exit 1
fi

# From the help, one "KIND<tab>TEXT" a line: "usage" for each usage line (up to the first blank
# line, "usage: " and the indent taken off), "option" for each indented line whose name starts
# with "-", "key" for each other indented line. A name is what comes before two spaces.
awk '
  !blank && /^$/ { blank = 1; next }
  !blank { sub(/^usage: /, ""); sub(/^ +/, ""); print "usage\t" $0; next }
  /^  [^ ]/ {
    line = substr($0, 3)
    at = index(line, "  ")
    if (at == 0) next
    name = substr(line, 1, at - 1)
    print (name ~ /^-/ ? "option" : "key") "\t" name
  }' "$work/help.txt" | sort >"$work/help.rows"

# From the page: the rendered lines of SYNOPSIS, and the tag of each .TP paragraph in the OPTIONS
# and WINDOW KEYS sections of the source, its font macros and escapes turned into plain text.
awk '
  /^[^ ]/ { inside = ($0 == "SYNOPSIS"); next }
  inside && /[^ ]/ { sub(/^ +/, ""); sub(/ +$/, ""); print "usage\t" $0 }
  ' "$work/page.txt" >"$work/page.rows"
awk '
  # The words of a macro line: quoted strings or runs of non-blanks.
  function words(text, list,   n, word) {
    n = 0
    while (text != "") {
      sub(/^ +/, "", text)
      if (text == "") break
      if (substr(text, 1, 1) == "\"") {
        text = substr(text, 2)
        at = index(text, "\"")
        if (at == 0) at = length(text) + 1
        word = substr(text, 1, at - 1)
        text = substr(text, at + 1)
      } else {
        at = index(text, " ")
        if (at == 0) at = length(text) + 1
        word = substr(text, 1, at - 1)
        text = substr(text, at)
      }
      list[++n] = word
    }
    return n
  }
  # .B and .I join their words with spaces; .BI, .BR, .IR and the like alternate fonts and join
  # them with nothing between.
  function plain(line,   macro, rest, list, n, i, out, joiner) {
    if (line !~ /^\./) return line
    macro = line; sub(/ .*/, "", macro); macro = substr(macro, 2)
    rest = line; if (!sub(/^[^ ]+ /, "", rest)) rest = ""
    n = words(rest, list)
    joiner = (macro ~ /^[BIR][BIR]$/) ? "" : " "
    out = ""
    for (i = 1; i <= n; i++) out = out (i > 1 ? joiner : "") list[i]
    return out
  }
  function unescape(text) {
    gsub(/\\f(\[[^]]*\]|\(..|.)/, "", text)
    gsub(/\\-/, "-", text)
    gsub(/\\[&%]/, "", text)
    return text
  }
  /^\.SH/ {
    section = $0; sub(/^\.SH +/, "", section); gsub(/"/, "", section)
    next
  }
  /^\.TP/ { tag = 1; next }
  tag {
    tag = 0
    if (section == "OPTIONS") print "option\t" unescape(plain($0))
    if (section == "WINDOW KEYS") print "key\t" unescape(plain($0))
  }' "$2" >>"$work/page.rows"
sort -o "$work/page.rows" "$work/page.rows"

for kind in usage option key; do
  if ! grep -q "^$kind	" "$work/help.rows"; then
    echo "found no $kind lines in kw58 --help" >&2
    failed=1
  fi
done
if ! diff -u "$work/page.rows" "$work/help.rows" >&2; then
  echo "the manual page (-) and kw58 --help (+) disagree" >&2
  failed=1
fi
[ "$failed" -eq 0 ] &&
  echo "$(wc -l <"$work/help.rows") usage lines, options and keys agree; the page renders cleanly"
exit $failed
