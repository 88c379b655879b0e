#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy, tests/.clang-tidy, bench/.clang-tidy) and cppcheck over
# every project source the release build compiles, the baked font table excepted. Fails when
# either reports anything.
#
#   scripts/static-analysis.sh [BUILD_DIR]     BUILD_DIR defaults to build/release
#
# clang-tidy runs in parallel, one file per job. A file that passed is not checked again until
# it, any project header, the checks or the compile command change (the stamps live in
# BUILD_DIR/static-analysis), so a second run after a small edit takes seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/release}
jobs=$(nproc)

for tool in clang-tidy cppcheck; do
  command -v "$tool" >/dev/null || { echo "static analysis: $tool not installed" >&2; exit 1; }
done
if [ ! -f "$build/compile_commands.json" ]; then
  if [ "$build" != build/release ]; then
    echo "static analysis: no $build/compile_commands.json (configure that build first)" >&2
    exit 1
  fi
  cmake --preset release >/dev/null
fi

stamps="$build/static-analysis"
mkdir -p "$stamps"
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

# The project's own sources in the compile database: console record game roster betting race host app
# tools tests bench. Nothing under build/ (the generated font table) and no fuzz targets.
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
  grep -E "^$root/(console|record|game|roster|betting|race|host|app|tools|tests|bench)/" | sort -u)
if ((${#sources[@]} == 0)); then
  echo "static analysis: no sources in $build/compile_commands.json" >&2
  exit 1
fi

# What every file's result depends on besides the file itself.
shared_key=$( {
  clang-tidy --version
  cat .clang-tidy tests/.clang-tidy bench/.clang-tidy
  find console record game roster betting race host app tools tests bench -name '*.h' -print0 |
    sort -z | xargs -0 cat
} | sha256sum | cut -d' ' -f1)

# tidy_one FILE: runs clang-tidy on FILE unless its stamp says it passed as it is now.
tidy_one() {
  local file=$1 key stamp out
  key=$( {
    echo "$shared_key"
    cat "$file"
    grep -F "\"file\": \"$file\"" -B3 "$build/compile_commands.json"
  } | sha256sum | cut -d' ' -f1)
  stamp="$stamps/$(echo "$file" | sha256sum | cut -c1-16)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then return 0; fi
  out="$log/$(basename "$file").$$.$RANDOM"
  if clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
      --extra-arg=-Wno-unknown-warning-option "$file" >"$out" 2>&1; then
    echo "$key" >"$stamp"
    rm -f "$out"
  else
    rm -f "$stamp"
    grep -v -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
      -e '^Use -header-filter' -e '^Error while processing' "$out" | sed "s|$root/||g"
    return 1
  fi
}
export -f tidy_one
export build stamps log shared_key root

echo "== clang-tidy: ${#sources[@]} files, $jobs at a time"
tidy_status=0
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'tidy_one "$1"' _ || tidy_status=1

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
