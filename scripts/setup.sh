#!/usr/bin/env bash
# Installs the Debian packages kw58 needs to build, play and test, skipping those already there.
#   scripts/setup.sh            to build and play
#   scripts/setup.sh --package  also to build the Debian package (scripts/package.sh)
#   scripts/setup.sh --windows  also to cross-build kw58.exe and run it (scripts/windows.sh)
#   scripts/setup.sh --test     also to run every test, the package's checks and Windows included
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libfreetype-dev libpng-dev libxxhash-dev xfonts-shinonome
  libgtest-dev libbenchmark-dev
)
# CPack's DEB generator finds the package's library dependencies with dpkg-shlibdeps, which
# reads the program with file, readelf and objdump; dpkg-dev also gives dpkg-buildflags, the
# compiler flags Debian builds with, and dpkg-parsechangelog.
package_tools=(dpkg-dev file binutils)
# The web page: Debian's emscripten (offline, no ports), Node.js for its tools and the page's
# server, esbuild to minify the page's scripts; the browser tests add Chromium (driven by
# playwright-core from npm).
web_packages=(emscripten nodejs esbuild)
# Windows: mingw-w64 with POSIX threads (the win32 model has no std::thread), Debian's zlib for
# it, dpkg-dev to unpack the source packages of the other libraries, and wine64 to run the
# program's tests.
windows_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev wine64)
case "${1:-}" in
  --package)
    packages+=("${package_tools[@]}")
    ;;
  --web)
    packages+=("${web_packages[@]}")
    ;;
  --windows)
    packages+=("${windows_packages[@]}")
    ;;
  --test)
    # stress-ng loads the CPUs for the window stress test; strace shows the kept game's flushes
    # to the disk (window.continue_safety); shellcheck is static analysis's for the shell
    # scripts (ESLint comes from npm: scripts/lint). The package's checks add
    # hardening-check (devscripts), openbox as the window manager that frames the packaged
    # program's window, xprop (x11-utils) and git for the version rule.
    packages+=(xvfb xdotool x11-apps imagemagick libx11-dev clang libclang-rt-14-dev clang-tidy cppcheck
               clang-format desktop-file-utils "${package_tools[@]}" lintian appstream man-db devscripts
               openbox x11-utils git strace shellcheck
               ibus ibus-mozc dbus-x11 fonts-ipafont-gothic "${web_packages[@]}" chromium stress-ng
               "${windows_packages[@]}")
    # The input method's candidate window is drawn with the system's fonts: without a Japanese
    # one its candidates are empty boxes.
    # A Node.js that brings its own npm (as the machine images' does) needs no Debian npm, which
    # would conflict with it.
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
