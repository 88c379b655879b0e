#!/bin/sh
# The desktop entry, written from its template as an install writes it (for a prefix with a
# space in it, which the Exec line must quote), passes desktop-file-validate and lists the game
# under Games with its icon, tied to the window whose class is the game's ID, with the actions
# Continue (--continue) and New game (--new) beside the plain start. Exits 77, a skip,
# where the validator is not installed.
#   docs_desktop_test.sh TEMPLATE WORK_DIR APP_ID
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 TEMPLATE WORK_DIR APP_ID" >&2
  exit 2
fi
if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop-file-validate not found (package desktop-file-utils): skipped"
  exit 77
fi
mkdir -p "$2" || exit 1
entry="$2/kw58.desktop"
sed -e 's|@KW58_EXEC@|/home/a player/.local/bin/kw58|' -e "s|@KW58_APP_ID@|$3|" "$1" >"$entry" ||
  exit 1

failed=0
if ! desktop-file-validate "$entry"; then
  echo "desktop-file-validate refuses the entry:" >&2
  cat "$entry" >&2
  failed=1
fi
for line in 'Type=Application' 'Exec="/home/a player/.local/bin/kw58"' 'Icon=kw58' \
            'Categories=Game;' 'Terminal=false' "StartupWMClass=$3" 'Actions=continue;new-game;' \
            '[Desktop Action continue]' 'Name=Continue' \
            'Exec="/home/a player/.local/bin/kw58" --continue' \
            '[Desktop Action new-game]' 'Name=New game' \
            'Exec="/home/a player/.local/bin/kw58" --new'; do
  if ! grep -qxF "$line" "$entry"; then
    echo "the entry has no line '$line'" >&2
    failed=1
  fi
done
if grep -q '@' "$entry"; then
  echo "the entry keeps a template placeholder:" >&2
  grep '@' "$entry" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "desktop entry valid"
exit $failed
