#!/usr/bin/env bash
# The long soak: RACES races (100000 unless given) with random bets, headless, on the release
# build, checking the books after every race; prints the races, the time taken and the peak
# memory after the first thousand races and at the end, and fails when the peak grew.
#   bench/soak.sh [RACES]
set -euo pipefail
cd "$(dirname "$0")/.."
races=${1:-100000}
cmake --preset release >/dev/null
cmake --build --preset release --target kw58_bench >/dev/null
KW58_SOAK_RACES=$races build/release/bench/kw58_bench --benchmark_filter='^BM_Soak'
