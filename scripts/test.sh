#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build with its tests, the web page in
# Chromium, static analysis
# (clang-tidy and cppcheck), the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
jobs=$(nproc)

# The real-window tests drive a virtual X server on a machine that is busy building and testing;
# now and then the server or the libraries under it stumble at a program's start or end (seen
# about once in ten full runs, never alone). A window test that fails is run once more, and the
# program's own error output is in the log either way.
window_tests() {
  ctest --preset "$1" -j "$jobs" -L window --repeat until-pass:2
}

echo "== release build and tests"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs" -LE window
window_tests release

echo "== web page: build and browser tests"
export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web
tests/web/run.sh

echo "== static analysis"
scripts/static-analysis.sh build/release

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE window
window_tests asan

echo "== fuzz targets"
scripts/fuzz.sh
