#!/usr/bin/env bash
# kw58 for Windows, cross-built on Debian: sets up what is missing (mingw-w64 with POSIX threads,
# Debian's zlib for it, wine64), builds SDL2, libpng and xxHash static from Debian's own source
# packages once per version into build/windows-deps, builds kw58.exe with the CMake preset
# "windows" and writes dist/kw58-VERSION-windows-x86_64.zip.
#   scripts/windows.sh           all of it
#   scripts/windows.sh --deps    only the set-up and the libraries (before `cmake --workflow
#                                --preset windows`, as scripts/test.sh runs it)
# The source packages come through an apt configuration of its own under build/windows-deps/apt
# with a deb-src entry copied from the machine's: the machine's own apt sources stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") mode=all ;;
  --deps) mode=deps ;;
  *) echo "usage: $0 [--deps]" >&2; exit 2 ;;
esac

scripts/setup.sh --windows
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
root=$PWD
deps=$root/build/windows-deps
prefix=$deps/prefix
toolchain=$root/cmake/windows-toolchain.cmake
# The packages, each with what its CMake build needs to give one static library and no
# programs, tests or DLLs.
declare -A package_options=(
  [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
             -DSDL_HIDAPI=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF"
  [libpng1.6]="-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
               -DZLIB_USE_STATIC_LIBS=ON"
  [xxhash]="-DBUILD_SHARED_LIBS=OFF -DXXHASH_BUILD_XXHSUM=OFF"
)
# Raised whenever what build_package makes changes, so that a folder built before is built anew.
recipe=2
# Where each package keeps its CMakeLists.txt.
declare -A package_cmake_dir=([libsdl2]=. [libpng1.6]=. [xxhash]=cmake_unofficial)

# A private apt: its own lists and cache, the machine's suites and keys as deb-src.
private_apt() {
  local apt=$deps/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >"$apt/sources.list.d/debian-src.sources"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  cat >"$apt/apt.conf" <<CONF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
CONF
  export APT_CONFIG=$apt/apt.conf
  apt-get update -qq
}

# The newest source version of package $1 in the private apt.
source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

build_package() {
  local package=$1 version=$2 src=$deps/src/$1-$2
  echo "== Windows library: $package $version"
  rm -rf "$src" "$deps/build/$package"
  mkdir -p "$src"
  (cd "$src" && apt-get source -qq "$package=$version" >/dev/null)
  local tree
  tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  # shellcheck disable=SC2086 # the options are words
  cmake -S "$tree/${package_cmake_dir[$package]}" -B "$deps/build/$package" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    ${package_options[$package]} >"$deps/build-$package.log"
  cmake --build "$deps/build/$package" -j "$jobs" >>"$deps/build-$package.log"
  cmake --install "$deps/build/$package" >>"$deps/build-$package.log"
  # Its copyright and licence as Debian gives them, for the zip's COPYRIGHT.txt.
  mkdir -p "$prefix/share/copyright"
  cp "$tree/debian/copyright" "$prefix/share/copyright/$package"
  rm -rf "$src" "$deps/build/$package"
  touch "$prefix/.built-$package-$version-$recipe"
}

build_deps() {
  mkdir -p "$deps"
  local versions=$deps/versions missing=0 package version
  if [[ -f $versions ]]; then
    while read -r package version; do
      [[ -f $prefix/.built-$package-$version-$recipe ]] || missing=1
    done <"$versions"
    ((missing == 0)) && return 0
  fi
  private_apt
  : >"$versions.new"
  # zlib first is Debian's; libpng finds it in the mingw sysroot.
  for package in xxhash libpng1.6 libsdl2; do
    version=$(source_version "$package")
    [[ -n $version ]] || { echo "$0: no source package $package" >&2; exit 1; }
    echo "$package $version" >>"$versions.new"
    [[ -f $prefix/.built-$package-$version-$recipe ]] || build_package "$package" "$version"
  done
  mv "$versions.new" "$versions"
}

build_deps
[[ $mode == deps ]] && exit 0

# The build runs the font baker, text baker, Shift-JIS table maker and icon maker of the native
# build, as the web build does.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target kw58_native_tools
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs" --target kw58_windows_zip
# The newest zip is this build's: its name holds the version of the commit built.
zip=$(find dist -name 'kw58-*-windows-x86_64.zip' -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-)
echo "kw58 for Windows written to $zip"
