// The page's server (scripts/serve_page.mjs, behind scripts/web.sh): a reload of unchanged files
// costs a 304 each, not the whole game again; a port already in use is one clear line and
// status 2, no stack trace.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import path from 'node:path';
import {test} from 'node:test';
import * as h from './harness.mjs';

const serverScript = path.join(h.sourceDir, 'scripts/serve_page.mjs');

test('a second request with the file\'s ETag gets 304 and no body; a changed name 404', async () => {
  const server = await h.serve();
  try {
    const cases = ['kw58-game.wasm', 'kw58-game.js', 'main.js', ''];
    for (const name of cases) {
      const first = await fetch(server.url + name, {headers: {'Accept-Encoding': 'gzip'}});
      assert.equal(first.status, 200, name);
      await first.arrayBuffer();
      const etag = first.headers.get('etag');
      assert.ok(etag, `${name}: an ETag`);
      const again = await fetch(server.url + name, {headers: {'If-None-Match': etag}});
      assert.equal(again.status, 304, `${name}: unchanged is 304`);
      assert.equal((await again.arrayBuffer()).byteLength, 0);
    }
    assert.equal((await fetch(server.url + 'no-such-file.js')).status, 404);
  } finally {
    await server.close();
  }
});

test('a port in use: one line on standard error and status 2', async () => {
  const server = await h.serve();
  try {
    const port = new URL(server.url).port;
    const run = spawnSync(process.execPath, [serverScript, h.pageDir, port, '127.0.0.1'], {encoding: 'utf8', timeout: 10000});
    assert.equal(run.status, 2);
    assert.equal(run.stdout, '');
    assert.deepEqual(run.stderr.trim().split('\n'), [`kw58: port ${port} on 127.0.0.1 is already in use; choose another with --port N`]);
  } finally {
    await server.close();
  }
});
