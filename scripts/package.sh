#!/usr/bin/env bash
# Sets up, builds the release preset and writes the Debian package
# build/release/kw58_VERSION_ARCH.deb: the program in /usr/games, its desktop entry, icons,
# software-centre metadata, manual page and copyright, with the libraries it needs as found by
# dpkg-shlibdeps. Install it with `sudo apt install ./build/release/kw58_VERSION_ARCH.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
cmake --preset release
cmake --build --preset release -j "$(nproc)"
cd build/release
cpack
