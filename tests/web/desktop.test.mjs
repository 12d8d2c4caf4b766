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

test('desktop: ?platform=Android plays with the mouse as the button, as a shortcut\'s -platform does', async () => {
  await withGame('desktop', async (game) => {
    const { page } = game;
    await game.waitFor((e) => e.ev === 'log' && e.text.includes('"-platform Android"'), 'the platform override');
    await game.screen('Title');
    await page.keyboard.down('Space');                       // the key is not the button here
    await page.waitForTimeout(300);
    await page.keyboard.up('Space');
    await page.waitForTimeout(300);
    assert.equal(game.events.some((e) => e.ev === 'screen' && e.screen === 'Ingame'), false);
    await page.mouse.move(640, 150);
    await page.mouse.down();
    await page.waitForTimeout(100);
    await page.mouse.up();
    await game.screen('Ingame');
    await game.situp(1, () => page.mouse.down(), () => page.mouse.up());
  }, { query: '?trace&seed=1&platform=Android' });
});
