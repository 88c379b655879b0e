#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for a fixed number of inputs from its seed corpus, failing when one finds a fault. The corpus
# is copied first, so the inputs a run discovers stay out of the repository; a crashing input is
# kept in build/fuzz/artifacts/.
#   KW58_FUZZ_RUNS  inputs per target (default 20000)
#   KW58_FUZZ_SEED  libFuzzer's random seed (default 1, so the test command is repeatable)
#   scripts/fuzz.sh [TARGET...]  only these targets, e.g. entry_parser_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${KW58_FUZZ_RUNS:-20000}
seed=${KW58_FUZZ_SEED:-1}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# fuzz/CMakeLists.txt holds the list of targets and writes it beside them.
targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets <build/fuzz/fuzz/fuzz_targets.txt
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for target in "${targets[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  log="$work/$target.log"
  start=$(date +%s)
  if build/fuzz/fuzz/"$target" -runs="$runs" -seed="$seed" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
      "$corpus" >"$log" 2>&1; then
    done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "== $target: ${done_runs:-?} runs, no fault ($(($(date +%s) - start)) s)"
  else
    echo "== $target: FAULT after $(($(date +%s) - start)) s; the input is in $artifacts/"
    grep -E "^(${target}:|SUMMARY|==[0-9]+==ERROR)" "$log" || tail -40 "$log"
    failed+=("$target")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "fuzz: faults in ${failed[*]}"
  exit 1
fi
