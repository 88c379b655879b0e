// A small static server for the built page: the .wasm MIME type, gzip when the browser asks for
// it, and validators (ETag, Last-Modified) so that a reload asks "changed?" and gets 304 instead
// of the whole game again. Used by scripts/web.sh and by the browser tests.
//   node scripts/serve_page.mjs DIR [PORT [HOST]]      (default 8058 on 127.0.0.1)
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

export const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
export const kDefaultPort = 8058;
export const kDefaultHost = '127.0.0.1';
// What the user of scripts/web.sh gets when the port is taken (and the status it ends with).
export const kPortInUseStatus = 2;

// The bytes of a file as served, plain and gzipped, kept until the file changes.
function cachedFile() {
  const cache = new Map();
  return (file) => {
    const stat = fs.statSync(file);
    const stamp = `${stat.size}-${stat.mtimeMs}`;
    const kept = cache.get(file);
    if (kept && kept.stamp === stamp) return kept;
    const body = fs.readFileSync(file);
    const entry = {
      stamp,
      body,
      gzip: zlib.gzipSync(body, {level: 9}),
      etag: '"' + crypto.createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"',
      modified: stat.mtime.toUTCString(),
    };
    cache.set(file, entry);
    return entry;
  };
}

function fileOf(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  const file = path.join(root, name === '/' ? 'index.html' : name);
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    return undefined;
  }
  return file;
}

// Serves `dir` on `host` (port 0: any free one). Resolves to {url, server, close}; rejects with
// the listen error (EADDRINUSE when the port is taken).
export function serve(dir, port = 0, host = kDefaultHost) {
  const root = path.resolve(dir);
  const read = cachedFile();
  const server = http.createServer((request, response) => {
    const file = fileOf(root, request.url);
    if (file === null) {
      response.writeHead(400);
      response.end();
      return;
    }
    if (file === undefined) {
      response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'});
      response.end('not found\n');
      return;
    }
    const entry = read(file);
    // "no-cache": the browser keeps the file but asks each time whether it changed, so a new
    // build shows at the next reload and an unchanged one costs a 304.
    const headers = {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache', 'ETag': entry.etag,
                     'Last-Modified': entry.modified, 'Vary': 'Accept-Encoding'};
    if (request.headers['if-none-match'] === entry.etag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? entry.gzip : entry.body;
    if (gzip) {
      headers['Content-Encoding'] = 'gzip';
      // The browser counts unpacked bytes as they come: this lets the page show their share.
      headers['X-Uncompressed-Length'] = entry.body.length;
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      resolve({url: `http://${shown}:${address.port}/`, server,
               close: () => new Promise((done) => server.close(done))});
    });
  });
}

// The addresses other machines can reach this one at, for the hint printed when serving beyond
// this machine.
function networkAddresses() {
  return Object.values(os.networkInterfaces()).flat()
      .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, portText = String(kDefaultPort), host = kDefaultHost] = process.argv.slice(2);
  const port = Number(portText);
  if (!dir || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node scripts/serve_page.mjs DIR [PORT [HOST]]');
    process.exit(2);
  }
  try {
    const {url} = await serve(dir, port, host);
    console.log(`kw58 is served on ${url} (Ctrl+C stops)`);
    if (host === '0.0.0.0' || host === '::') {
      for (const address of networkAddresses()) {
        console.log(`  from another machine on this network: http://${address}:${port}/`);
      }
    }
  } catch (error) {
    if (error.code === 'EADDRINUSE') {
      console.error(`kw58: port ${port} on ${host} is already in use; choose another with --port N`);
    } else if (error.code === 'EADDRNOTAVAIL' || error.code === 'ENOTFOUND') {
      console.error(`kw58: cannot serve on ${host}: no such address on this machine`);
    } else if (error.code === 'EACCES') {
      console.error(`kw58: port ${port} on ${host} needs more rights; choose a port above 1023`);
    } else {
      console.error(`kw58: cannot serve on ${host}:${port}: ${error.message}`);
    }
    process.exit(kPortInUseStatus);
  }
}
