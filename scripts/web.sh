#!/usr/bin/env bash
# The game as a web page: sets up what is missing (emscripten, Node.js and the native tools the
# build takes its fonts, texts and Shift-JIS table from), builds the CMake preset "web" and serves the
# page on http://127.0.0.1:8058/.
#   scripts/web.sh               build and serve (Ctrl+C stops)
#   scripts/web.sh --dist DIR    build and write the static files to DIR instead
#   scripts/web.sh --build-only  build only (build/web/page)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=serve
dist=""
case "${1:-}" in
  "") ;;
  --dist)
    [[ $# -eq 2 ]] || { echo "usage: $0 [--dist DIR | --build-only]" >&2; exit 2; }
    mode=dist
    dist=$2
    ;;
  --build-only) mode=build ;;
  *) echo "usage: $0 [--dist DIR | --build-only]" >&2; exit 2 ;;
esac

scripts/setup.sh --web
jobs=$(nproc)
((jobs > 6)) && jobs=6
export NODE_PATH=/usr/share/nodejs

# The browser build runs the native font baker, text baker, Shift-JIS table maker and icon maker:
# only those are built natively here.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target kw58_font_baker kw58_text_baker kw58_sjis_table_maker \
  kw58_icon_maker
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

page=build/web/page
files=(index.html kw58.js pacing.js kw58-game.js kw58-game.wasm kw58-192.png kw58-512.png)
case "$mode" in
  build) ;;
  dist)
    mkdir -p "$dist"
    for file in "${files[@]}"; do cp "$page/$file" "$dist/"; done
    echo "kw58 page written to $dist (serve it with the .wasm type application/wasm)"
    ;;
  serve)
    echo "kw58: http://127.0.0.1:8058/"
    exec node scripts/serve_page.mjs "$page" 8058
    ;;
esac
