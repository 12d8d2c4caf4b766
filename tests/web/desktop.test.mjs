import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withGame } from './playing.mjs';

test('desktop: Space starts the game, held Space does sit-ups, Escape pauses, a reload resumes the count', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.screen('Title');
    assert.equal(await page.title(), 'Crunch Pup');
    await game.tapKey('Space');
    await game.screen('Ingame');
    for (const count of [1, 2, 3]) await game.situp(count, () => page.keyboard.down('Space'), () => page.keyboard.up('Space'));
    await game.shot('desktop');

    await game.tapKey('Escape');
    await game.screen('Pause');

    await game.reload();
    const loaded = await game.waitFor((e) => e.ev === 'log' && /Loaded GameSession/.test(e.text), 'the session loaded');
    assert.match(loaded.text, /"currentScore": [3-9]/);
  });
});
