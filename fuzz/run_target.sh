#!/usr/bin/env bash
# One fuzz target run for a fixed number of inputs from a copy of its seed corpus (the inputs a
# run discovers stay out of the repository); fails when the target finds a fault, whose input is
# kept in ARTIFACTS. CTest runs this for every target (label fuzz, preset fuzz).
#   run_target.sh TARGET_BINARY CORPUS ARTIFACTS [RUNS]
#   KW58_FUZZ_RUNS  inputs per target (default RUNS, else 20000)
#   KW58_FUZZ_SEED  libFuzzer's random seed (default 1, so the run is repeatable)
set -euo pipefail
binary=$1 corpus=$2 artifacts=$3
target=$(basename "$binary")
runs=${KW58_FUZZ_RUNS:-${4:-20000}}
seed=${KW58_FUZZ_SEED:-1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$artifacts"
cp "$corpus"/* "$work/corpus"/
log="$work/log"
if "$binary" -runs="$runs" -seed="$seed" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work/corpus" >"$log" 2>&1; then
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs, no fault"
else
  echo "$target: FAULT; the input is in $artifacts/"
  grep -E "^(${target}:|SUMMARY|==[0-9]+==ERROR)" "$log" || tail -40 "$log"
  exit 1
fi
