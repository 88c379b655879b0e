// Writes the page's service worker: DIR/sw.js from the template, naming each file the page
// consists of with the first half of its SHA-256 and the version as the hash of them all, so that
// any change of any file makes a new version.
//   node scripts/write_service_worker.mjs DIR PAGE_SOURCE_DIR TEMPLATE
// The files: those of PAGE_SOURCE_DIR (the page's own, as the source has them: DIR may keep old
// ones), the game's script and .wasm, and the icons.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export const kWorker = 'sw.js';
// The game and the icons cmake/web.cmake draws for the manifest.
const kBuiltFiles = ['kw58-game.js', 'kw58-game.wasm', 'kw58-192.png', 'kw58-512.png'];

export function pageFiles(dir, sourceDir) {
  const own = fs.readdirSync(sourceDir).filter((name) => name !== kWorker);
  return [...new Set([...own, ...kBuiltFiles])].sort();
}

export function writeServiceWorker(dir, sourceDir, template) {
  const files = {};
  for (const name of pageFiles(dir, sourceDir)) {
    // The first 16 bytes of the SHA-256, as the worker compares them (host/web/sw_template.js).
    files[name] = crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, name))).digest('hex')
        .slice(0, 32);
  }
  const version = crypto.createHash('sha256')
      .update(Object.entries(files).map(([name, hash]) => `${name} ${hash}\n`).join(''))
      .digest('hex').slice(0, 16);
  const text = fs.readFileSync(template, 'utf8')
      .replace('@VERSION@', version)
      .replace('@FILES@', JSON.stringify(files, null, 2));
  fs.writeFileSync(path.join(dir, kWorker), text);
  return version;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [dir, sourceDir, template] = process.argv.slice(2);
  if (!dir || !sourceDir || !template) {
    console.error('usage: node scripts/write_service_worker.mjs DIR PAGE_SOURCE_DIR TEMPLATE');
    process.exit(2);
  }
  writeServiceWorker(dir, sourceDir, template);
}
