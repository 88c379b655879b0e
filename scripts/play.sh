#!/usr/bin/env bash
# Sets up, builds and starts the game. Any arguments go to kw58.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kw58
exec build/release/kw58 "$@"
