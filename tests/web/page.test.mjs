import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withGame } from './playing.mjs';

test('the loading indicator goes once the game is shown; the canvas fills the window without scrolling', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.screen('Title');
    await page.waitForFunction(() => document.getElementById('status').classList.contains('hidden'));
    const layout = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {
        scrolls: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
        css: [canvas.clientWidth, canvas.clientHeight],
        backing: [canvas.width, canvas.height],
        touchAction: getComputedStyle(canvas).touchAction,
      };
    });
    assert.deepEqual(layout, { scrolls: false, css: [1280, 720], backing: [1280, 720], touchAction: 'none' });
  });
});

test('a browser without WebAssembly gets a clear message instead of the game', async () => {
  await withGame('desktop', async (game) => {
    const text = await game.page.textContent('#status-text');
    assert.match(text, /needs a browser with WebAssembly/);
    assert.equal(game.events.length, 0);
  }, { init: () => { delete window.WebAssembly; } });
});
