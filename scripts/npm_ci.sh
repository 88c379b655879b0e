#!/usr/bin/env bash
# Installs a folder's npm packages as its package-lock.json pins them, into FOLDER/node_modules,
# unless that lock file is installed there already:
#   scripts/npm_ci.sh tests/web      playwright-core and axe-core for the browser tests (CTest's
#                                    fixture web.npm_ci); no browser download, they drive
#                                    Debian's Chromium
#   scripts/npm_ci.sh scripts/lint   ESLint for scripts/static-analysis.sh
# npm takes the packages from its cache (~/.npm) when it has them and asks the registry only for
# what it lacks.
set -euo pipefail
[ $# = 1 ] || { echo "usage: scripts/npm_ci.sh FOLDER" >&2; exit 2; }
cd "$1"
# A copy of the lock file, written once npm ci has finished: npm's own node_modules/.package-lock.json
# is not the lock file's text, and a cut install must not count as done.
installed=node_modules/.kw58-installed-lock.json
if ! cmp -s package-lock.json "$installed"; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error
  cp package-lock.json "$installed"
fi
