#!/usr/bin/env bash
# Sets up, builds and runs every test (CMakePresets.json): the release build with its tests,
# kw58.exe cross-built and its tests under Wine (after the libraries it links, built once into
# build/windows-deps), the web page and its tests in Chromium, static analysis (clang-format, a
# shell and a JavaScript linter, clang-tidy and cppcheck), the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (without the stress label: the asan test preset leaves it out), and a
# short run of every fuzz target (label fuzz). The builds and CTest use every core unless CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL say otherwise.
#
# Static analysis needs only the release build's compile database and generated headers, and
# takes nothing but CPU, while most of the tests wait on real time (a race's delays, a window
# under Xvfb or Wine, the browser): it starts once the release build is done and runs beside
# everything after it at the lowest priority (nice 19, its scheduling group too), so it takes
# hardly more than the CPU time the rest leaves unused. Its report comes at the end, and its
# verdict counts as any other step's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== release build"
cmake --preset release
cmake --build --preset release

analysis_log=$(mktemp)
# Its own process group (setsid), so that a step failing below ends the whole analysis with it.
# A new session is also a new scheduling group (autogroup), which the kernel would weigh as much
# as the whole test run whatever its nice value: the group is given nice 19 too.
# shellcheck disable=SC2016  # expanded by the inner shell
setsid --wait sh -c '{ echo 19 >/proc/self/autogroup; } 2>/dev/null; exec nice -n 19 "$@"' sh \
  scripts/static-analysis.sh build/release >"$analysis_log" 2>&1 &
analysis_pid=$!
trap 'kill -- "-$analysis_pid" 2>/dev/null || true; rm -f "$analysis_log"' EXIT
echo "== static analysis: started beside the steps below (its report comes last)"

echo "== release tests"
ctest --preset release

# kw58.exe takes the font and text tools from build/release, its window test the Linux program.
echo "== Windows program: build and tests under Wine"
scripts/windows.sh --deps
cmake --workflow --preset windows

# The page takes the font and text tools from build/release.
echo "== web page: build and browser tests"
cmake --workflow --preset web

echo "== sanitizer build and tests"
cmake --workflow --preset asan

echo "== fuzz targets"
cmake --workflow --preset fuzz

echo "== static analysis"
analysis_status=0
wait "$analysis_pid" || analysis_status=$?
cat "$analysis_log"
exit "$analysis_status"
