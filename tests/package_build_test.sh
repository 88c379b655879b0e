#!/bin/sh
# Builds the package with scripts/package.sh into BUILD_DIR, as a player would. Given a FIRST
# build folder too, the new package must be the first one byte for byte: the same commit built
# in another folder at another time gives the same .deb. Exits 77, a skip, where the packaging
# tools are not installed (scripts/setup.sh --test installs them).
#   package_build_test.sh SOURCE_DIR BUILD_DIR [FIRST_BUILD_DIR]
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 SOURCE_DIR BUILD_DIR [FIRST_BUILD_DIR]" >&2
  exit 2
fi
for tool in cpack dpkg-buildflags dpkg-shlibdeps dpkg-parsechangelog; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not found: skipped"
    exit 77
  fi
done
source_dir=$1
build=$2
first_build=${3:-}
rm -rf "$build"
mkdir -p "$build" || exit 1
if ! bash "$source_dir/scripts/package.sh" "$build" >"$build/package.log" 2>&1; then
  cat "$build/package.log" >&2
  echo "scripts/package.sh failed" >&2
  exit 1
fi
deb=$(ls "$build"/kw58_*.deb 2>/dev/null)
[ -n "$deb" ] || { echo "no kw58_*.deb in $build" >&2; exit 1; }
if [ -z "$first_build" ]; then
  echo "built $deb"
  exit 0
fi
first=$(ls "$first_build"/kw58_*.deb 2>/dev/null)
[ -n "$first" ] || { echo "the first build left no kw58_*.deb in $first_build" >&2; exit 1; }
if [ "$(basename "$first")" != "$(basename "$deb")" ]; then
  echo "two builds of one commit are named $(basename "$first") and $(basename "$deb")" >&2
  exit 1
fi
if ! cmp "$first" "$deb"; then
  echo "two builds of one commit differ: $first and $deb" >&2
  command -v diffoscope >/dev/null && diffoscope "$first" "$deb" >&2
  exit 1
fi
echo "$(basename "$deb"): two builds in two folders are the same byte for byte"
