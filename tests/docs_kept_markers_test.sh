#!/bin/sh
# Every entry of the "Kept on purpose" table in docs/behaviour-notes.md has exactly one marker
# "// Kept: WORDS" in the program's code and text tables, WORDS being the entry's bold words
# without their backticks, and every marker there has its entry.
#   docs_kept_markers_test.sh SOURCE_DIR
set -u
export LC_ALL=C

if [ $# -ne 1 ]; then
  echo "usage: $0 SOURCE_DIR" >&2
  exit 2
fi
root=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kw58-kept.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
status=0

# The rows of the section (the heading row and the rule below it left out).
awk '/^## /{inside = ($0 == "## Kept on purpose")} inside && /^\| / && !/^\| where \|/' \
  "$root/docs/behaviour-notes.md" | grep -v '^|---' >"$work/rows"
if [ ! -s "$work/rows" ]; then
  echo "no entries under \"## Kept on purpose\" in docs/behaviour-notes.md" >&2
  exit 1
fi
if grep -v '^|[^|]*| \*\*[^*]*\*\*' "$work/rows" >"$work/unmarked"; then
  sed 's/^/entry without bold marker words: /' "$work/unmarked" >&2
  status=1
fi
sed -n 's/^|[^|]*| \*\*\([^*]*\)\*\*.*/\1/p' "$work/rows" | tr -d '`' | sort >"$work/entries"

# The markers, from the folders of the program (tests and tools are not the places).
(cd "$root" && grep -rhoE --include='*.h' --include='*.cpp' --include='*.txt' '// Kept: .*' \
  console record frame roster betting race title game host app) |
  sed 's|^// Kept: ||; s/[[:space:]]*$//' | sort >"$work/markers"

for list in entries markers; do
  uniq -d "$work/$list" | sed "s/^/twice among the $list: /" >&2
  [ -z "$(uniq -d "$work/$list")" ] || status=1
done
uniq "$work/entries" >"$work/entries.once"
uniq "$work/markers" >"$work/markers.once"
comm -23 "$work/entries.once" "$work/markers.once" >"$work/no_marker"
comm -13 "$work/entries.once" "$work/markers.once" >"$work/no_entry"
if [ -s "$work/no_marker" ]; then
  sed 's/^/entry with no "\/\/ Kept:" marker in the code: /' "$work/no_marker" >&2
  status=1
fi
if [ -s "$work/no_entry" ]; then
  sed 's/^/marker with no entry in docs\/behaviour-notes.md: /' "$work/no_entry" >&2
  status=1
fi
[ $status -eq 0 ] && echo "$(wc -l <"$work/entries") entries, each with its one marker"
exit $status
