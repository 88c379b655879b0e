#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy, tests/.clang-tidy, bench/.clang-tidy) and cppcheck over
# every project source in the build's compile database, the baked font table excepted. Fails
# when either reports anything.
#
#   scripts/static-analysis.sh [BUILD_DIR]     BUILD_DIR defaults to build/release
#
# clang-tidy runs through LLVM's run-clang-tidy, one file per job, every file each time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/release}
jobs=$(nproc)

for tool in run-clang-tidy clang-tidy cppcheck; do
  command -v "$tool" >/dev/null || { echo "static analysis: $tool not installed" >&2; exit 1; }
done
if [ ! -f "$build/compile_commands.json" ]; then
  if [ "$build" != build/release ]; then
    echo "static analysis: no $build/compile_commands.json (configure that build first)" >&2
    exit 1
  fi
  cmake --preset release >/dev/null
fi

# The project's own sources: nothing under build/ (the generated font table) and no fuzz targets.
# .clang-tidy makes every finding an error, so run-clang-tidy's status is the verdict.
folders="console|record|frame|roster|betting|race|title|game|host|app|tools|tests|bench"
echo "== clang-tidy, $jobs at a time"
tidy_status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  "^$root/($folders)/" >"$log" 2>&1 || tidy_status=1
# run-clang-tidy echoes each command, in colour, and clang-tidy counts what it left out (without
# a line end): only the findings stay.
sed -e 's/\x1b\[[0-9;]*m//g' -e 's/[0-9]* warnings\{0,1\}\( and [0-9]* errors\{0,1\}\)\{0,1\} generated\.//g' "$log" |
  grep -v -e '^clang-tidy' -e '^$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' \
    -e '^Error while processing' -e '^Enabled checks' | sed "s|$root/||g" || true

echo "== cppcheck"
cppcheck_status=0
cppcheck --project="$build/compile_commands.json" -i build/ -i fuzz/ \
  --library=googletest --library=posix --std=c++20 -j "$jobs" --quiet \
  --enable=warning,performance,portability --inline-suppr --error-exitcode=1 \
  --suppress='*:/usr/*' --template='{file}:{line}: {severity}: {message} [{id}]' ||
  cppcheck_status=1

if ((tidy_status != 0 || cppcheck_status != 0)); then
  echo "static analysis: findings above (clang-tidy $([ $tidy_status = 0 ] && echo clean || echo failed)," \
    "cppcheck $([ $cppcheck_status = 0 ] && echo clean || echo failed))" >&2
  exit 1
fi
echo "static analysis: clang-tidy and cppcheck clean"
