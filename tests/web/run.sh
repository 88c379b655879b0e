#!/usr/bin/env bash
# The browser tests: installs playwright-core as package-lock.json pins it (no browser
# download: the tests drive Debian's Chromium) and runs every *.test.mjs with Node's test
# runner, one file at a time, since the timing test wants the machine to itself as far as this
# suite goes. Needs the release build (the native snapshots) and the web build.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ! -d node_modules/playwright-core ]] || ! cmp -s package-lock.json node_modules/.package-lock.json 2>/dev/null; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-concurrency=1 ./*.test.mjs
