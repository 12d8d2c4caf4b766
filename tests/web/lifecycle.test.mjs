import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withGame } from './playing.mjs';

test('a hidden page pauses the game and saves it', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.screen('Title');
    await game.tapKey('Space');
    await game.screen('Ingame');
    await page.keyboard.down('Space');
    await game.count(1, 30000);
    await page.keyboard.up('Space');
    game.mark();
    // As a phone does when the player switches away.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await game.waitFor((e) => e.ev === 'app' && e.event === 'pause' && e.value === true, 'the pause event');
    const saved = await game.waitFor((e) => e.ev === 'store' && e.key === 'GameSession', 'the session saved');
    const stored = await page.evaluate(() => localStorage.getItem('crunchpup/GameSession'));
    assert.equal(stored, saved.text);
    assert.match(stored, /"currentScore": ?[1-9]/);
  });
});
