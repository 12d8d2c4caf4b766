import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withGame } from './playing.mjs';

// As a phone does when the player switches away and back.
function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page pauses the game and saves it', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.screen('Title');
    await game.tapKey('Space');
    await game.screen('Ingame');
    await game.situp(1, () => page.keyboard.down('Space'), () => page.keyboard.up('Space'));
    game.mark();
    await setHidden(page, true);
    await game.waitFor((e) => e.ev === 'app' && e.event === 'pause' && e.value === true, 'the pause event');
    const saved = await game.waitFor((e) => e.ev === 'store' && e.key === 'GameSession', 'the session saved');
    const stored = await page.evaluate(() => localStorage.getItem('crunchpup/GameSession'));
    assert.equal(stored, saved.text);
    assert.match(stored, /"currentScore": ?[1-9]/);
  });
});

test('a full storage keeps the game going with its saves in memory and one warning', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.screen('Title');
    await game.tapKey('Space');
    await game.screen('Ingame');
    for (const count of [1, 2]) {
      await game.situp(count, () => page.keyboard.down('Space'), () => page.keyboard.up('Space'));
      await setHidden(page, true);
      await game.waitFor((e) => e.ev === 'store' && e.key === 'GameSession' && e.text.includes(`"currentScore":${count}`),
                         `the session saved at ${count}`);
      await setHidden(page, false);
    }
    const warnings = game.events.filter((e) => e.ev === 'log' && e.level === 'warning' && /storage/.test(e.text));
    assert.equal(warnings.length, 1, JSON.stringify(warnings));
    assert.equal(await page.evaluate(() => localStorage.length), 0);
  }, {
    init: () => {
      Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    },
  });
});
