#!/bin/sh
# Build-time packer of the Windows icon: the icon maker's PNG pictures, one per size, as one
# .ico file whose entries are PNG-compressed (as Windows Vista and later read them).
#   ico_pack.sh OUT.ico SIZE=FILE.png...
set -eu

if [ $# -lt 2 ]; then
  echo "usage: $0 OUT.ico SIZE=FILE.png..." >&2
  exit 2
fi
out=$1
shift

# The little-endian bytes of $1 in $2 bytes, as escapes of printf's %b.
bytes() {
  value=$1
  count=$2
  text=""
  while [ "$count" -gt 0 ]; do
    text="$text\\0$(printf '%03o' $((value % 256)))"
    value=$((value / 256))
    count=$((count - 1))
  done
  printf '%s' "$text"
}

count=$#
offset=$((6 + 16 * count))
tmp="$out.tmp"
{
  # reserved, type 1 (icon), the number of pictures
  printf '%b' "$(bytes 0 2)$(bytes 1 2)$(bytes "$count" 2)"
  for entry in "$@"; do
    size=${entry%%=*}
    file=${entry#*=}
    length=$(wc -c <"$file")
    # A side of 256 is written 0.
    side=$((size % 256))
    # width, height, no palette, reserved, one plane, 32 bits a pixel, the length, the offset
    printf '%b' "$(bytes "$side" 1)$(bytes "$side" 1)$(bytes 0 1)$(bytes 0 1)$(bytes 1 2)"
    printf '%b' "$(bytes 32 2)$(bytes "$length" 4)$(bytes "$offset" 4)"
    offset=$((offset + length))
  done
  for entry in "$@"; do
    cat "${entry#*=}"
  done
} >"$tmp"
mv "$tmp" "$out"
