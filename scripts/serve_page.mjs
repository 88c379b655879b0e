// A small static server for the built page: 127.0.0.1 only, the .wasm MIME type, gzip when the
// browser asks for it. Used by scripts/web.sh and by the browser tests.
//   node scripts/serve_page.mjs DIR [PORT]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

export const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

// Serves `dir` (port 0: any free one). Resolves to {url, server, close}.
export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    let name = '/';
    try {
      name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      response.writeHead(400);
      response.end();
      return;
    }
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = fs.readFileSync(file);
    const headers = {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache'};
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      headers['Content-Encoding'] = 'gzip';
      response.writeHead(200, headers);
      response.end(zlib.gzipSync(body, {level: 9}));
    } else {
      response.writeHead(200, headers);
      response.end(body);
    }
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({url, server, close: () => new Promise((done) => server.close(done))});
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port = '8058'] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node scripts/serve_page.mjs DIR [PORT]');
    process.exit(2);
  }
  const {url} = await serve(dir, Number(port));
  console.log(`kw58 is served on ${url} (Ctrl+C stops)`);
}
