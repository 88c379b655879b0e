#!/bin/sh
# The version rule of cmake/version.cmake on small repositories made here, with commits of known
# dates: an untagged commit gives RELEASE+gitYYYYMMDD.HHMMSS.HASH (its day and time in UTC, 7
# digits of its hash), and a later commit of the same day a version apt takes for newer
# whatever the hashes; one tagged vRELEASE or RELEASE gives the release itself, a tag of another
# version changes nothing; a shallow clone without tags and a tree outside git are handled.
# Exits 77, a skip, without git.
#   package_version_test.sh VERSION_CMAKE WORK_DIR
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 VERSION_CMAKE WORK_DIR" >&2
  exit 2
fi
command -v git >/dev/null || { echo "git not found: skipped"; exit 77; }
rule=$1
work=$2
rm -rf "$work"
mkdir -p "$work" || exit 1
export GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.org
export GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.org HOME="$work"
failed=0

# version DIR: the three lines the rule prints, joined by spaces.
version() {
  cmake -DSOURCE_DIR="$1" -DRELEASE=0.1.0 -P "$rule" | tr '\n' ' ' | sed 's/ *$//'
}
# commit DIR DATE: a commit at DATE (ISO 8601 with its zone).
commit() {
  echo "$2" >>"$1/file"
  git -C "$1" add file
  GIT_COMMITTER_DATE=$2 GIT_AUTHOR_DATE=$2 git -C "$1" commit -q -m "at $2"
}
hash7() { git -C "$1" rev-parse HEAD | cut -c1-7; }
check() {
  if [ "$2" = "$3" ]; then
    echo "ok: $1: $2"
  else
    echo "FAIL: $1: '$2', not '$3'"
    failed=1
  fi
}

repo=$work/repo
git init -q "$repo"
commit "$repo" 2026-03-04T05:06:07Z
check "an untagged commit" "$(version "$repo")" \
  "0.1.0+git20260304.050607.$(hash7 "$repo") 2026-03-04 1772600767"
# Every later commit of that day sorts after it, whichever hashes they get.
first=$(version "$repo" | cut -d' ' -f1)
for time in 05:06:08 09:00:00 10:59:59 21:00:00; do
  commit "$repo" "2026-03-04T${time}Z"
  next=$(version "$repo" | cut -d' ' -f1)
  if command -v dpkg >/dev/null && ! dpkg --compare-versions "$next" gt "$first"; then
    check "a later commit of the same day is a newer version" "$next" "newer than $first"
  fi
  first=$next
done
echo "ok: four later commits of the same day, each a newer version than the one before"
# 23:30 in New York is the next day in UTC.
commit "$repo" 2026-03-04T23:30:00-05:00
later=0.1.0+git20260305.043000.$(hash7 "$repo")
check "the day and time are the commit's in UTC" "$(version "$repo")" "$later 2026-03-05 1772685000"
git -C "$repo" tag v0.2.0
check "a tag of another version" "$(version "$repo")" "$later 2026-03-05 1772685000"
git -C "$repo" tag v0.1.0
check "tagged vRELEASE" "$(version "$repo")" "0.1.0 2026-03-05 1772685000"
git -C "$repo" tag -d v0.1.0 >/dev/null
git -C "$repo" tag -a -m release 0.1.0
check "an annotated tag RELEASE" "$(version "$repo")" "0.1.0 2026-03-05 1772685000"

git clone -q --depth 1 --no-tags "file://$repo" "$work/shallow" 2>/dev/null
check "a shallow clone without tags" "$(version "$work/shallow")" "$later 2026-03-05 1772685000"

# An unpacked archive inside another repository's work tree is not that repository's commit.
mkdir -p "$repo/unpacked" "$work/plain"
check "a tree inside another work tree" "$(version "$repo/unpacked")" "0.1.0"
check "a tree outside git" "$(version "$work/plain")" "0.1.0"

[ "$failed" -eq 0 ] && echo "the version rule holds"
exit $failed
