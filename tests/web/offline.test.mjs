// The page as an installed app: the second visit plays with the server stopped, the browser's
// installability check passes, and a new build replaces every file of the old one at the next
// visit, never some of them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import * as h from './harness.mjs';
import {kPageFiles, kWorker, writeServiceWorker} from '../../scripts/write_service_worker.mjs';

let browser;
before(async () => {
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
});

// Resolves once the page's service worker is the active one and the page loaded in full.
async function kept(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (registration.active.state !== 'activated') {
      await new Promise((done) => registration.active.addEventListener('statechange', done));
    }
  });
}

async function stop(server) {
  server.server.closeAllConnections();
  await server.close();
}

test('with the server stopped a reload plays the title screen; the page is installable', async () => {
  const server = await h.serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kw58-profile-'));
  const context = await h.launchProfile(profile, {viewport: {width: 1280, height: 992}});
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  try {
    await page.goto(server.url);
    await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
    await kept(page);
    const cdp = await context.newCDPSession(page);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);

    await stop(server);
    await page.reload();
    await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
    await h.settle(page);
    assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'title');
    await h.keys(page, '2');
    assert.equal((await page.evaluate(() => window.kw58.status())).screen, 'colour');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await stop(server).catch(() => {});
    fs.rmSync(profile, {recursive: true, force: true});
  }
});

// Chromium fetches the page's icon for the tab on its own, some time after the page has loaded.
// When the service worker has taken the icon into its cache first, that fetch finds it in the
// browser's cache and, as the server answers "no-cache", asks whether it changed: one 304, no
// body. Which comes first depends on the machine's load, so the icon may be asked for again
// that way; every file's body still comes once.
const kTabIcon = 'kw58-192.png';

test('a first visit fetches each file of the page once, the service worker\'s included', async () => {
  const server = await h.serve();
  const bodies = new Map();
  const others = [];
  server.server.prependListener('request', (request, response) => {
    const name = new URL(request.url, server.url).pathname.slice(1) || 'index.html';
    response.on('finish', () => {
      if (response.statusCode === 200) {
        bodies.set(name, (bodies.get(name) || 0) + 1);
      } else {
        others.push(`${name} ${response.statusCode}`);
      }
    });
  });
  const {page, context} = await h.openGame(browser, server.url);
  try {
    await kept(page);
    const expected = new Map([...kPageFiles, kWorker].map((name) => [name, 1]));
    assert.deepEqual(Object.fromEntries([...bodies].sort()), Object.fromEntries([...expected].sort()));
    assert.ok(others.every((answer) => answer === `${kTabIcon} 304`) && others.length <= 1,
              `no other request than the tab icon's revalidation: ${others.join(', ')}`);
  } finally {
    await context.close();
    await stop(server);
  }
});

test('a new build takes over at the next visit, every file of it', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kw58-page-version-'));
  for (const name of fs.readdirSync(h.pageDir)) fs.copyFileSync(path.join(h.pageDir, name), path.join(dir, name));
  const template = path.join(h.sourceDir, 'host/web/sw_template.js');
  const server = await h.serve(dir);
  const {page, context} = await h.openGame(browser, server.url);
  try {
    await kept(page);
    const oldTitle = await page.title();
    // The new build: other words in the page's script and another colour in its style sheet,
    // with its new service worker. The built files are minified, so only the words themselves
    // are looked for.
    const marked = (name, from, to) => {
      const file = path.join(dir, name);
      const text = fs.readFileSync(file, 'utf8');
      assert.ok(text.includes(from), `${name} holds ${from}`);
      fs.writeFileSync(file, text.replace(from, to));
    };
    marked('main.js', 'kw58: slime racing', 'kw58: slime racing, new');
    marked('page.css', '#1c1c24', '#1c1c25');
    writeServiceWorker(dir, template);

    // This visit still runs the old files, fetches the new ones and, the game untouched, starts
    // again with them.
    await page.reload();
    await page.waitForFunction(() => document.title === 'kw58: slime racing, new', null, {timeout: 20000});
    await page.waitForFunction(() => window.kw58 && window.kw58.debug().frames > 0);
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('.key')).backgroundColor),
                 'rgb(28, 28, 37)', 'the new style sheet');
    const caches = await page.evaluate(() => caches.keys());
    assert.equal(caches.length, 1, `one version kept: ${caches}`);
    assert.notEqual(oldTitle, await page.title());
  } finally {
    await context.close();
    await stop(server);
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
