#!/usr/bin/env bash
# clang-format (.clang-format) over every C++ file of the repository, shellcheck (.shellcheckrc)
# over every shell script, ESLint (scripts/lint/eslint.config.mjs) over every JavaScript file,
# then clang-tidy (the checks in .clang-tidy, tests/.clang-tidy, bench/.clang-tidy) and cppcheck
# over every project source in the build's compile database, the baked font table excepted.
# Fails when any of them reports anything.
#
#   scripts/static-analysis.sh [BUILD_DIR]     BUILD_DIR defaults to build/release
#
# clang-format, shellcheck and ESLint check the files git knows of (tracked, and new ones not
# ignored), so a new file is checked before its first commit. ESLint is the version
# scripts/lint/package-lock.json pins, installed into scripts/lint/node_modules by
# scripts/npm_ci.sh (from npm's cache when it has it). clang-tidy runs through LLVM's
# run-clang-tidy, one file per job, every file each time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/release}
jobs=$(nproc)

for tool in clang-format shellcheck node npm run-clang-tidy clang-tidy cppcheck; do
  command -v "$tool" >/dev/null || { echo "static analysis: $tool not installed" >&2; exit 1; }
done
if [ ! -f "$build/compile_commands.json" ]; then
  if [ "$build" != build/release ]; then
    echo "static analysis: no $build/compile_commands.json (configure that build first)" >&2
    exit 1
  fi
  cmake --preset release >/dev/null
fi

# Every C++ source and header, the configured headers (*.h.in) included; clang-format names each
# file that it would change, with the first change.
echo "== clang-format"
format_status=0
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
  while IFS= read -r -d '' file; do if [ -f "$file" ]; then printf '%s\0' "$file"; fi; done |
  xargs -0 -r -n 16 -P "$jobs" clang-format --dry-run --Werror --ferror-limit=1 ||
  format_status=1
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  clang-format --dry-run --Werror --ferror-limit=1 --assume-filename="${file%.in}" <"$file" ||
    { echo "  (in $file)"; format_status=1; }
done < <(git ls-files -z --cached --others --exclude-standard -- '*.h.in')

# Shell scripts: the *.sh files, and the files without an extension that start as one (.ci/run).
# Sourced files say which shell they are written for (a shellcheck shell= line).
echo "== shellcheck"
shell_status=0
shell_scripts=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  case ${file##*/} in
    *.sh) shell_scripts+=("$file") ;;
    *.*) ;;
    *) if head -n 1 "$file" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)'; then shell_scripts+=("$file"); fi ;;
  esac
done < <(git ls-files -z --cached --others --exclude-standard)
printf '%s\0' "${shell_scripts[@]}" | xargs -0 -r -n 16 -P "$jobs" shellcheck -f gcc || shell_status=1

# The page's modules, its service worker, and the Node scripts of the tests, benchmarks and tools.
echo "== ESLint"
eslint_status=0
scripts/npm_ci.sh scripts/lint
git ls-files -z --cached --others --exclude-standard -- '*.js' '*.mjs' '*.cjs' |
  while IFS= read -r -d '' file; do if [ -f "$file" ]; then printf '%s\0' "$file"; fi; done |
  xargs -0 -r scripts/lint/node_modules/.bin/eslint --config scripts/lint/eslint.config.mjs \
    --max-warnings 0 || eslint_status=1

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

verdict() { if [ "$1" = 0 ]; then echo clean; else echo failed; fi; }
if ((format_status != 0 || shell_status != 0 || eslint_status != 0 || tidy_status != 0 ||
      cppcheck_status != 0)); then
  echo "static analysis: findings above (clang-format $(verdict $format_status)," \
    "shellcheck $(verdict $shell_status), ESLint $(verdict $eslint_status)," \
    "clang-tidy $(verdict $tidy_status), cppcheck $(verdict $cppcheck_status))" >&2
  exit 1
fi
echo "static analysis: clang-format, shellcheck, ESLint, clang-tidy and cppcheck clean"
