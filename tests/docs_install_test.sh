#!/bin/sh
# Installs the build into a fresh prefix and checks that the program, the desktop entry (named by
# the game's reverse-DNS ID), the eight icons and the scalable one, the software-centre metadata, the manual page and
# the copyright land where a desktop and man look for them, that the icons are PNGs of their
# size, and that the installed program runs. The package's /usr/games layout is not installed
# here: that is for CPack alone.
#   docs_install_test.sh BUILD_DIR PREFIX APP_ID
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 BUILD_DIR PREFIX APP_ID" >&2
  exit 2
fi
build=$1
prefix=$2
entry=share/applications/$3.desktop

# An install writes its list of files to BUILD_DIR/install_manifest.txt, which the README's
# uninstall reads: keep the player's own list, not this test's.
manifest="$build/install_manifest.txt"
saved="$prefix.manifest"
rm -rf "$prefix" "$saved"
if [ -f "$manifest" ]; then
  cp "$manifest" "$saved" || exit 1
fi
# shellcheck disable=SC2317  # run by the EXIT trap below
restore_manifest() {
  if [ -f "$saved" ]; then
    mv "$saved" "$manifest"
  else
    rm -f "$manifest"
  fi
}
trap restore_manifest EXIT

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  exit 1
fi
if ! grep -qx "$prefix/bin/kw58" "$manifest"; then
  echo "the install manifest does not list $prefix/bin/kw58" >&2
  exit 1
fi

failed=0
check_file() {
  if [ ! -f "$prefix/$1" ]; then
    echo "not installed: $1" >&2
    failed=1
  fi
}

check_file bin/kw58
if [ -f "$prefix/bin/kw58" ] && [ ! -x "$prefix/bin/kw58" ]; then
  echo "bin/kw58 is not executable" >&2
  failed=1
fi
check_file "$entry"
# The entry starts the program by the path it was installed to.
if [ -f "$prefix/$entry" ] && ! grep -qxF "Exec=\"$prefix/bin/kw58\"" "$prefix/$entry"; then
  echo "the installed entry does not start $prefix/bin/kw58:" >&2
  grep '^Exec' "$prefix/$entry" >&2
  failed=1
fi
check_file "share/metainfo/$3.metainfo.xml"
check_file share/man/man6/kw58.6.gz
check_file share/doc/kw58/copyright
check_file share/doc/kw58/changelog.gz
if [ -e "$prefix/games" ]; then
  echo "the package's games/ folder was installed into $prefix" >&2
  failed=1
fi

# Bytes 1..3 of a PNG read "PNG"; its width and height are the big-endian words at 16 and 20.
png_word() {
  od -An -tu1 -j "$2" -N 4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}
for size in 16 22 24 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/kw58.png
  check_file "$icon"
  [ -f "$prefix/$icon" ] || continue
  magic=$(od -An -c -j 1 -N 3 "$prefix/$icon" | tr -d ' ')
  width=$(png_word "$prefix/$icon" 16)
  height=$(png_word "$prefix/$icon" 20)
  if [ "$magic" != PNG ] || [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    echo "$icon is not a $size x $size PNG (magic '$magic', $width x $height)" >&2
    failed=1
  fi
done

svg=share/icons/hicolor/scalable/apps/kw58.svg
check_file "$svg"
if [ -f "$prefix/$svg" ] && ! grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$prefix/$svg"; then
  echo "$svg is not an SVG picture" >&2
  failed=1
fi

if [ -x "$prefix/bin/kw58" ]; then
  version=$("$prefix/bin/kw58" --version)
  case $version in
    "kw58 "*) ;;
    *) echo "installed kw58 --version says '$version'" >&2
       failed=1 ;;
  esac
fi

[ "$failed" -eq 0 ] &&
  echo "installed into $prefix: bin/kw58, the desktop entry, 8 icons and a scalable one, metadata, manual, copyright"
exit $failed
