#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build with its tests, the web page in
# Chromium, static analysis
# (clang-tidy and cppcheck), the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
jobs=$(nproc)

echo "== release build and tests"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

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
# The window-stress test (label window-stress) loads the CPU with 200 launches of the program;
# under the sanitizers it would take several times as long and check nothing the release run
# does not.
ctest --preset asan -j "$jobs" -LE window-stress

echo "== fuzz targets"
scripts/fuzz.sh
