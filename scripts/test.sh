#!/usr/bin/env bash
# Sets up, builds and runs every test, one workflow preset after another (CMakePresets.json):
# the release build with its tests, kw58.exe cross-built and its tests under Wine (after the
# libraries it links, built once into build/windows-deps), the web page and its tests in
# Chromium, static analysis
# (clang-tidy and cppcheck), the suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (without window-stress: the asan test preset leaves it out), and a short run of every fuzz
# target (label fuzz). The builds and CTest use every core unless CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL say otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== release build and tests"
cmake --workflow --preset release

# kw58.exe takes the font and text tools from build/release, its window test the Linux program.
echo "== Windows program: build and tests under Wine"
scripts/windows.sh --deps
cmake --workflow --preset windows

# The page takes the font and text tools from build/release.
echo "== web page: build and browser tests"
cmake --workflow --preset web

echo "== static analysis"
scripts/static-analysis.sh build/release

echo "== sanitizer build and tests"
cmake --workflow --preset asan

echo "== fuzz targets"
cmake --workflow --preset fuzz
