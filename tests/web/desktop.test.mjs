import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withGame } from './playing.mjs';

test('desktop: Space starts the game, a held Space does sit-ups, Escape pauses, a reload resumes the count', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.screen('Title');
    assert.equal(await page.title(), 'Crunch Pup');
    await game.tapKey('Space');
    await game.screen('Ingame');
    await page.keyboard.down('Space');
    await game.count(3, 30000);
    await page.keyboard.up('Space');
    await game.shot('desktop');

    await game.tapKey('Escape');
    await game.screen('Pause');

    await game.reload();
    const loaded = await game.waitFor((e) => e.ev === 'log' && /Loaded GameSession/.test(e.text), 'the session loaded');
    assert.match(loaded.text, /"currentScore": [3-9]/);
  });
});
