// The web page's figures: the bundle's size compressed, the first frame after navigation, and
// the frame time of play at 1280 x 720 in headless Chromium, with and without the DevTools CPU
// throttle at 4x. Run `scripts/web` first, then `node bench/web_page.mjs`.
//
// Frame time is the browser's own clock around each animation-frame callback: the game's
// frame, its drawing and putting the picture on the canvas.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, openGame, pageDir } from '../tests/web/harness.mjs';

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const gz = (file) => gzipSync(readFileSync(join(pageDir, file)), { level: 9 }).length;

function bundle() {
  const code = gz('crunchpup.wasm') + gz('crunchpup.js');
  const fonts = readdirSync(join(pageDir, 'fonts')).reduce((sum, f) => sum + gz(join('fonts', f)), 0);
  console.log(`bundle (gzip): wasm + js ${kb(code)} (goal < 2048 KB), data ${kb(gz('crunchpup.data'))}, fonts ${kb(fonts)}`);
}

// Times every animation-frame callback from the page's first script on.
const frameTimer = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.crunchpupFrameMs = [];
  window.requestAnimationFrame = (callback) =>
    raf((timestamp) => {
      const start = performance.now();
      callback(timestamp);
      window.crunchpupFrameMs.push(performance.now() - start);
    });
};

function summary(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((s, v) => s + v, 0) / sorted.length;
  return `mean ${mean.toFixed(2)} ms, median ${at(0.5).toFixed(2)} ms, p95 ${at(0.95).toFixed(2)} ms (${sorted.length} frames)`;
}

async function play(url, throttle) {
  const game = await openGame('desktop', { url, query: '?trace&seed=1&autoplay', init: frameTimer });
  try {
    const first = await game.page.evaluate(() => new Promise((resolve) => {
      const check = () => (window.crunchpupFirstFrameAt ? resolve(window.crunchpupFirstFrameAt) : setTimeout(check, 10));
      check();
    }));
    await game.count(1, 60000);  // the automatic player is doing sit-ups
    const cdp = await game.page.context().newCDPSession(game.page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await game.page.evaluate(() => { window.crunchpupFrameMs = []; });
    await game.page.waitForTimeout(5000);
    const samples = await game.page.evaluate(() => window.crunchpupFrameMs);
    const goal = throttle > 1 ? 16 : 8;
    console.log(`play at 1280 x 720, CPU throttle ${throttle}x: ${summary(samples)} (goal < ${goal} ms)`);
    if (throttle === 1) console.log(`first frame: ${first.toFixed(0)} ms after navigation (goal < 1000 ms)`);
  } finally {
    await game.close();
  }
}

bundle();
const server = await serve();
try {
  await play(server.url, 1);
  await play(server.url, 4);
} finally {
  await server.close();
}
