#!/usr/bin/env bash
# The game as a web page: sets up what is missing (emscripten, Node.js and the native tools the
# build takes its fonts, texts and Shift-JIS table from), builds the CMake preset "web" and serves the
# page, by default on http://127.0.0.1:8058/ (this machine only).
#   scripts/web.sh [--port N] [--host ADDR]   build and serve (Ctrl+C stops); --host 0.0.0.0
#                                             serves every network this machine is on
#   scripts/web.sh --dist DIR                 build and write the static files to DIR instead
#   scripts/web.sh --build-only               build only (build/web/page)
# A port already in use ends it with one line and status 2.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 [--port N] [--host ADDR] | --dist DIR | --build-only" >&2
  exit 2
}

mode=serve
dist=""
port=8058
host=127.0.0.1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --dist) [[ $# -ge 2 ]] || usage; mode=dist; dist=$2; shift 2 ;;
    --build-only) mode=build; shift ;;
    --port)
      [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || usage
      port=$((10#$2))
      ((port >= 1 && port <= 65535)) || usage
      shift 2 ;;
    --host) [[ $# -ge 2 && -n "$2" ]] || usage; host=$2; shift 2 ;;
    *) usage ;;
  esac
done

scripts/setup.sh --web
jobs=$(nproc)
((jobs > 6)) && jobs=6
export NODE_PATH=/usr/share/nodejs

# The browser build runs the native font baker, text baker, Shift-JIS table maker and icon maker:
# only those are built natively here.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target kw58_native_tools
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

page=build/web/page
case "$mode" in
  build) ;;
  dist)
    mkdir -p "$dist"
    # The files the service worker names (the build folder may keep old ones) and the worker.
    while read -r file; do cp "$page/$file" "$dist/"; done < <(node scripts/write_service_worker.mjs --list)
    echo "kw58 page written to $dist (serve it with the .wasm type application/wasm)"
    ;;
  serve)
    exec node scripts/serve_page.mjs "$page" "$port" "$host"
    ;;
esac
