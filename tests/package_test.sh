#!/bin/sh
# Checks the Debian package that scripts/package.sh wrote into DEB_DIR as the distribution would:
# lintian finds no error, no warning and no hardening tag; hardening-check finds every hardening
# feature in the program; its version is the commit's (cmake/version.cmake); the control fields name
# section games, the maintainer and the libraries dpkg-shlibdeps found; the package holds exactly
# the files of EXPECTED (mode, owner, path); and, unpacked into a folder, the program reports the
# package's version and plays a first race from a script to its payout, the desktop entry and the
# software-centre metadata pass their validators, and the manual page renders without a warning.
# Exits 77, a skip, where one of the tools is not installed (scripts/setup.sh --test installs them).
#   package_test.sh DEB_DIR WORK_DIR EXPECTED APP_ID SOURCE_DIR RELEASE
set -u

if [ $# -ne 6 ]; then
  echo "usage: $0 DEB_DIR WORK_DIR EXPECTED APP_ID SOURCE_DIR RELEASE" >&2
  exit 2
fi
deb_dir=$1
work=$2
expected=$3
app_id=$4
source_dir=$5
release=$6
for tool in dpkg-deb lintian desktop-file-validate appstreamcli man hardening-check; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not found: skipped"
    exit 77
  fi
done
export LC_ALL=C.UTF-8
rm -rf "$work"
mkdir -p "$work" || exit 1

set -- "$deb_dir"/kw58_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "no single kw58_*.deb in $deb_dir (package.build makes it):" >&2
  ls "$deb_dir" >&2
  exit 1
fi
deb=$1

failed=0
fail() {
  echo "$*" >&2
  failed=1
}

field() {
  dpkg-deb --field "$deb" "$1"
}
version=$(field Version)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "kw58_${version}_${arch}.deb" ] ||
  fail "the package is $(basename "$deb"), not kw58_${version}_${arch}.deb"
[ "$(field Package)" = kw58 ] || fail "Package: $(field Package)"
commit_version=$(cmake -DSOURCE_DIR="$source_dir" -DRELEASE="$release" -P \
  "$source_dir/cmake/version.cmake" | head -n 1)
[ "$version" = "$commit_version" ] || fail "Version: $version, not the commit's $commit_version"
[ "$(field Section)" = games ] || fail "Section: $(field Section), not games"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority), not optional"
case $(field Maintainer) in
  ?*" <"?*@?*">") ;;
  *) fail "Maintainer: '$(field Maintainer)' is not NAME <EMAIL>" ;;
esac
# The libraries the program links, as dpkg-shlibdeps names their packages.
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libpng16-16 libstdc++6; do
  case ", $depends," in
    *", $library ("*) ;;
    *) fail "Depends: does not name $library with a version: $depends" ;;
  esac
done
# A summary line and a long description of at least two lines.
[ "$(field Description | wc -l)" -ge 3 ] || fail "Description: has no long description"

# Overrides would sit in the package under usr/share/lintian/overrides/; none is shipped, so
# lintian judges everything. Informational tags (I:) are shown but do not fail.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
status=$?
grep -v '^running with root privileges' "$work/lintian.txt"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$work/lintian.txt"; then
  fail "lintian reports errors or warnings (status $status)"
fi
if grep -q ' hardening-' "$work/lintian.txt"; then
  fail "lintian finds hardening missing"
fi

# Modes, owners and paths of every entry; sizes and times vary with the build.
dpkg-deb --contents "$deb" | awk '{ print $1, $2, $6 }' >"$work/contents.txt"
if ! diff -u "$expected" "$work/contents.txt" >&2; then
  fail "the package's files (+) are not the expected ones (-) of $expected"
fi

root=$work/root
dpkg-deb -x "$deb" "$root" || exit 1
kw58=$root/usr/games/kw58
# Every feature but control-flow protection, which no program linked on Debian 12 can show: its C
# library's start files carry no IBT and SHSTK marks, so the linker drops them from every
# program (the code itself is built with -fcf-protection).
if ! hardening-check --nocfprotection "$kw58" >"$work/hardening.txt" 2>&1; then
  cat "$work/hardening.txt" >&2
  fail "hardening-check finds hardening missing in the packaged program"
fi
said=$("$kw58" --version)
[ "$said" = "kw58 $version" ] || fail "the packaged kw58 --version says '$said', not 'kw58 $version'"

cat >"$work/first-race.script" <<'END'
clock 21:30:15.25
wait
key g
wait
key 1 2 3 4 5 6
wait
key g
wait
key down down down p
wait
type 250
key enter
wait
key g
wait
key space
wait
snap payout
END
"$kw58" --script "$work/first-race.script" --out "$work/snaps" 2>"$work/script.err"
status=$?
# The script ends while the result waits for a key: status 3.
[ "$status" -eq 3 ] || fail "the packaged kw58 --script ended with status $status, not 3: $(cat "$work/script.err")"
[ -s "$work/snaps/payout.png" ] || fail "the script wrote no payout.png"
for words in '配当 800' '払戻金 2000' '所持金 6750'; do
  tr -s ' ' <"$work/snaps/payout.txt" 2>/dev/null | grep -qF "$words" ||
    fail "the payout screen does not show '$words'"
done

entry=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
grep -qxF 'Exec="/usr/games/kw58"' "$entry" || fail "the packaged entry does not start /usr/games/kw58"
grep -qxF "StartupWMClass=$app_id" "$entry" || fail "the packaged entry's StartupWMClass is not $app_id"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -qF "<release version=\"$version\" " "$metainfo" || fail "the metadata has no release $version"

man --warnings -l "$root/usr/share/man/man6/kw58.6.gz" >/dev/null 2>"$work/man.txt" ||
  fail "man cannot render the packaged page"
if [ -s "$work/man.txt" ]; then
  cat "$work/man.txt" >&2
  fail "man --warnings warns about the packaged page"
fi

# The copyright file is in the machine-readable format: every Files paragraph carries Copyright
# and License, and there is one for the fonts whose glyphs are in the executable.
copyright=$root/usr/share/doc/kw58/copyright
head -n 1 "$copyright" |
  grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$copyright does not start with the format line"
awk '
  function check() {
    if (files && !(copyright && license)) { print "a Files paragraph lacks Copyright or License"; bad = 1 }
    files = copyright = license = 0
  }
  /^$/ { check(); next }
  /^Files:/ { files = 1 }
  /^Copyright:/ { copyright = 1 }
  /^License:/ { license = 1 }
  END { check(); exit bad }' "$copyright" >&2 || fail "$copyright is not well formed"
awk '/^Files:/ { fonts = 0 } /Shinonome/ { fonts = 1 } fonts && /^License: public-domain$/ { found = 1 }
     END { exit !found }' "$copyright" || fail "$copyright names no public-domain Shinonome fonts"

[ "$failed" -eq 0 ] && echo "$(basename "$deb"): lintian clean, hardened, $(wc -l <"$work/contents.txt") entries as expected, runs unpacked"
exit $failed
