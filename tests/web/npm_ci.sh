#!/usr/bin/env bash
# Installs playwright-core and axe-core as package-lock.json pins them, once for all the browser tests (the
# CTest fixture web.npm_ci): no browser download, the tests drive Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ! -d node_modules/playwright-core ]] || ! cmp -s package-lock.json node_modules/.package-lock.json 2>/dev/null; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
