// The game's script as the page loads it: emscripten's output, its top level put into one
// function so that esbuild may shorten every name in it (a quarter off its gzip size). The
// page and the game meet only through window.Module (host/web/page_bridge.h), which the
// function takes as its Module.
//   node scripts/minify_game_script.mjs ESBUILD IN OUT
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';

const [esbuild, input, output] = process.argv.slice(2);
if (!esbuild || !input || !output) {
  console.error('usage: node scripts/minify_game_script.mjs ESBUILD IN OUT');
  process.exit(2);
}
const wrapped = '(() => {\nvar Module = window.Module;\n' + fs.readFileSync(input, 'utf8') + '\n})();\n';
const minified = execFileSync(esbuild, ['--minify', '--log-level=warning'], {input: wrapped});
fs.writeFileSync(output, minified);
