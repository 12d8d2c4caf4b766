// What every browser test (and bench/web_page.mjs) shares: a static server over build/web, a
// fresh Chromium profile per browser, and the game's trace read from the console (?trace).
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, mkdirSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname, normalize, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = normalize(join(here, '..', '..'));
export const pageDir = process.env.CRUNCHPUP_WEB_DIR || join(repo, 'build', 'web');
export const shotsDir = process.env.CRUNCHPUP_WEB_SHOTS || join(repo, 'build', 'web-test');
const chromiumPath = process.env.CRUNCHPUP_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.ttf': 'font/ttf',
};

// Serves the page folder on a free port of the loopback address.
export async function serve() {
  if (!existsSync(join(pageDir, 'index.html'))) throw new Error(`no page in ${pageDir}: run scripts/web first`);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(pageDir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(pageDir) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

// Desktop and phone as the tests play them; the phone is a Pixel 7's screen with touch.
export const profiles = {
  desktop: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 },
  phone: {
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
  },
};

// A browser on a fresh profile folder, with the page's trace and its failures collected.
export async function openGame(profile, { query = '?trace&seed=1', url, init } = {}) {
  const profileDir = mkdtempSync(join(tmpdir(), 'crunchpup-profile-'));
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath,
    headless: true,
    // Sound starts only after a gesture, as on a player's browser.
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required', '--mute-audio'],
    ...profiles[profile],
  });
  if (init) await context.addInitScript(init);
  const page = context.pages()[0] || (await context.newPage());
  const game = new GamePage(page, context, profileDir, url + query);
  await game.load();
  return game;
}

export class GamePage {
  constructor(page, context, profileDir, address) {
    this.page = page;
    this.context = context;
    this.profileDir = profileDir;
    this.address = address;
    this.events = [];
    this.failures = [];
    this.waiters = [];
    page.on('console', (message) => this.onConsole(message));
    page.on('pageerror', (error) => this.failures.push(`exception: ${error.message}`));
  }

  onConsole(message) {
    const text = message.text();
    if (message.type() === 'error') this.failures.push(`console error: ${text}`);
    if (!text.startsWith('{')) return;
    let event;
    try {
      event = JSON.parse(text);
    } catch {
      return;
    }
    if (event.ev === 'log' && event.level === 'error') this.failures.push(`game error: ${event.text}`);
    this.events.push(event);
    this.waiters = this.waiters.filter((w) => !(w.test(event) && (w.resolve(event), true)));
  }

  async load() {
    this.events = [];
    await this.page.goto(this.address);
  }

  async reload() {
    this.events = [];
    await this.page.reload();
  }

  // The first trace event (seen already from index `since` on, or to come) that passes `test`.
  waitFor(test, what, timeoutMs = 20000, since = 0) {
    const seen = this.events.slice(since).find(test);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}; failures: ${this.failures}`)), timeoutMs);
      this.waiters.push({ test, resolve: (e) => { clearTimeout(timer); resolve(e); } });
    });
  }

  screen(name, timeoutMs) {
    return this.waitFor((e) => e.ev === 'screen' && e.manager === 'Screens' && e.screen === name, `screen ${name}`, timeoutMs);
  }

  count(atLeast, timeoutMs) {
    return this.waitFor((e) => e.ev === 'count' && e.value >= atLeast, `count >= ${atLeast}`, timeoutMs);
  }

  // One sit-up, as a player does it: hold until the count shows `count`, let go, and wait for
  // the dog to lie back at rest. A hold kept on does not repeat: the dog stays up.
  async situp(count, press, release) {
    await press();
    await this.count(count, 10000);
    const since = this.events.length;
    await release();
    await this.waitFor((e) => e.ev === 'state' && e.node === 'game_igaguri' && e.to === 'stay', 'the dog at rest',
                       10000, since);
  }

  // A key held for a few frames: a press and release within one frame is not seen.
  async tapKey(key) {
    await this.page.keyboard.down(key);
    await this.page.waitForTimeout(100);
    await this.page.keyboard.up(key);
  }

  // Polls `check` until it holds.
  async until(check, what, timeoutMs = 5000) {
    const end = Date.now() + timeoutMs;
    while (!(await check())) {
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Forgets what was seen so far, so that later waits look only at what comes next.
  mark() {
    this.events = [];
  }

  async shot(name) {
    mkdirSync(shotsDir, { recursive: true });
    await this.page.screenshot({ path: join(shotsDir, `${name}.png`) });
  }

  async close() {
    await this.context.close();
    rmSync(this.profileDir, { recursive: true, force: true });
  }
}

