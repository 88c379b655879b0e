// Writes the page's service worker: DIR/sw.js from the template, naming each file the page
// consists of with its SHA-256 and the version as the hash of them all, so that any change of
// any file makes a new version.
//   node scripts/write_service_worker.mjs DIR TEMPLATE
//   node scripts/write_service_worker.mjs --list     the page's files, one a line (sw.js last)
// The files are those the build writes into DIR (cmake/web.cmake): the page (its scripts bundled
// into main.js), the game's script and .wasm, and the icons. DIR may keep files of older builds;
// they are no part of the page.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export const kWorker = 'sw.js';
export const kPageFiles = ['index.html', 'kw58-192.png', 'kw58-512.png', 'kw58-game.js',
                           'kw58-game.wasm', 'kw58.webmanifest', 'main.js', 'page.css'];

export function writeServiceWorker(dir, template) {
  const files = {};
  for (const name of kPageFiles) {
    files[name] = crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, name))).digest('hex');
  }
  const version = crypto.createHash('sha256')
      .update(Object.entries(files).map(([name, hash]) => `${name} ${hash}\n`).join(''))
      .digest('hex').slice(0, 16);
  const kFilesPlaceholder = '/* @FILES@ */ {}';
  const source = fs.readFileSync(template, 'utf8');
  if (!source.includes(kFilesPlaceholder)) throw new Error(`${template} has no ${kFilesPlaceholder}`);
  // The worker goes out without the template's comment lines: they are for whoever reads the
  // template, and they would be a first visit's download (a quarter of the worker's bytes).
  const text = source.replace('@VERSION@', version).replace(kFilesPlaceholder, JSON.stringify(files))
      .split('\n').filter((line) => !line.trimStart().startsWith('//')).join('\n');
  fs.writeFileSync(path.join(dir, kWorker), text);
  return version;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [dir, template] = process.argv.slice(2);
  if (dir === '--list') {
    console.log([...kPageFiles, kWorker].join('\n'));
  } else if (!dir || !template) {
    console.error('usage: node scripts/write_service_worker.mjs DIR TEMPLATE | --list');
    process.exit(2);
  } else {
    writeServiceWorker(dir, template);
  }
}
