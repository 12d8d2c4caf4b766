import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withGame } from './playing.mjs';

test('phone: a tap starts the game in pointer mode, held touches do sit-ups, the first touchend starts the sound', async () => {
  await withGame('phone', async (game) => {
    const { page } = game;
    await game.waitFor((e) => e.ev === 'log' && e.text.includes('"-platform Android"'), 'the phone platform');
    await game.screen('Title');
    // Raw DevTools calls: Playwright's own input and evaluation count as a user gesture by
    // themselves. Headless Chromium starts an AudioContext without a gesture, so the context
    // is put back where a player's browser leaves it: suspended until a gesture.
    const cdp = await page.context().newCDPSession(page);
    const evaluate = async (expression) =>
      (await cdp.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true })).result.value;
    await evaluate('Module.crunchpupAudio.context.suspend().then(() => Module.crunchpupAudio.context.state)');
    assert.equal(await evaluate('Module.crunchpupAudio.context.state'), 'suspended');
    // A tap must not come again as the browser's emulated mouse events.
    await evaluate("window.mouseDowns = 0; Module.canvas.addEventListener('mousedown', () => ++window.mouseDowns)");

    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const finger = [{ x: 206, y: 200, id: 1 }];
    await touch('touchStart', finger);
    await touch('touchEnd', []);
    await game.screen('Ingame');
    await game.until(async () => (await evaluate('Module.crunchpupAudio.context.state')) === 'running', 'sound running');
    await game.waitFor((e) => e.ev === 'page' && e.sound === 'running', 'the mixer feeding the page');
    await game.until(async () => (await evaluate('Module.crunchpupAudio.pushed')) > 0, 'mixed sound queued');

    for (const count of [1, 2, 3]) await game.situp(count, () => touch('touchStart', finger), () => touch('touchEnd', []));
    assert.equal(await evaluate('window.mouseDowns'), 0);
    await game.shot('phone');
  });
});
