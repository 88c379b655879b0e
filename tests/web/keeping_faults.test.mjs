// The game when the browser will not keep it: storage turned off (a private window, cookies
// blocked) or full in the middle of the game. Either way it plays on, with one notice.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import * as h from './harness.mjs';

let server;
before(async () => {
  server = await h.serve();
});
after(async () => {
  server.server.closeAllConnections();
  await server.close();
});

// Fills the page's storage until it takes no more.
function fillStorage() {
  let size = 1 << 22;
  for (let n = 0; size >= 16; ++n) {
    try {
      localStorage.setItem('filler.' + n, 'x'.repeat(size));
    } catch (error) {
      size >>= 1;
    }
  }
}

const cases = [
  {name: 'storage turned off', blocked: true, before: async () => {}},
  {name: 'storage full after the first screen', blocked: false,
   before: async (page) => page.evaluate(fillStorage)},
];

for (const c of cases) {
  test(`${c.name}: the game plays on and one notice says it cannot be kept`, async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kw58-profile-'));
    if (c.blocked) {
      fs.mkdirSync(path.join(profile, 'Default'));
      fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(
          {profile: {default_content_setting_values: {cookies: 2}}}));
    }
    const context = await h.launchProfile(profile, {viewport: {width: 1280, height: 992}});
    try {
      const page = context.pages()[0] || await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      await page.goto(server.url + '?lang=en');
      await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
      await h.settle(page);
      await c.before(page);
      await h.keys(page, '2');
      await h.keys(page, '3');
      await h.keys(page, 'g');
      assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'roster');
      const notice = page.locator('#keeping');
      assert.ok(await notice.isVisible(), 'the notice shows');
      assert.match(await notice.textContent(), /^This game cannot be kept in the browser/);
      // The record of this visit is still whole in the page, for the download.
      assert.match(await page.evaluate(() => window.kw58.record()), /\nkey 2\n/);
      if (!c.blocked) {
        assert.equal(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('kw58.kept.chunk')).length), 0,
                     'a record that stopped short is not left to continue');
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  });
}
