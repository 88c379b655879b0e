#!/usr/bin/env bash
# Builds the Debian package kw58_VERSION_ARCH.deb as Debian builds its own packages: only what
# the package holds (no tests, no benchmarks, warnings not errors), with the compiler and linker
# flags of dpkg-buildflags with every hardening feature on (PIE, stack protector, fortify,
# read-only relocations, immediate binding), stripped, and reproducibly: the files are dated by
# the last commit (SOURCE_DATE_EPOCH) and the build folder's path is mapped away, so two builds of
# one commit give the same bytes. The version is the commit's (cmake/version.cmake), so each new
# build installs over the last.
#
#   scripts/package.sh [BUILD_DIR]     (default build/package; the .deb is written there)
#
# Install it with `apt install ./build/package/kw58_*.deb` as root (or with sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=${1:-build/package}

scripts/setup.sh --package
mkdir -p "$build"
build=$(cd "$build" && pwd)

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags maps the folder it runs in (the source) to "."; the build folder, which holds
# the generated sources, gets the same, so that no path of this machine reaches the program.
flag() { (cd "$source_dir" && dpkg-buildflags --get "$1"); }
cxxflags="$(flag CXXFLAGS) $(flag CPPFLAGS) -ffile-prefix-map=$build=."
# Newer dpkg adds stack clash and control-flow protection to hardening=+all, Debian 12's does
# not yet; hardening-check asks for both. Added where the compiler takes them for this machine.
for extra in -fstack-clash-protection -fcf-protection; do
  case " $cxxflags " in *" $extra "*) continue ;; esac
  if echo 'int main() { return 0; }' | c++ "$extra" -Werror -x c++ -o /dev/null - 2>/dev/null; then
    cxxflags+=" $extra"
  fi
done
ldflags=$(flag LDFLAGS)

# CMAKE_BUILD_TYPE None adds no flags of its own (no -O3 -DNDEBUG): dpkg-buildflags' are all.
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DKW58_WERROR=OFF -DKW58_BUILD_TESTS=OFF -DKW58_BUILD_BENCH=OFF -DKW58_FUZZ=OFF \
  -DKW58_SANITIZE=OFF >"$build/configure.log" || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# The commit's time, which cmake/version.cmake found; outside git the release's own date.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(cat "$build/source_date_epoch")}
if [ -z "$SOURCE_DATE_EPOCH" ]; then
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l data/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
rm -f "$build"/kw58_*.deb
(cd "$build" && cpack >"$build/cpack.log") || { cat "$build/cpack.log" >&2; exit 1; }
ls "$build"/kw58_*.deb
