// The tests' way into a game: one server for a test file, a browser for each test.
import { after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openGame } from './harness.mjs';

let server = null;
after(async () => { if (server) await server.close(); });

// Plays `body` in a browser of its own (on a server shared by the file's tests) and fails on
// any exception or console error the page had.
export async function withGame(profile, body, options = {}) {
  if (!server) server = await serve();
  const game = await openGame(profile, { url: server.url, ...options });
  try {
    await body(game);
    assert.deepEqual(game.failures, []);
  } finally {
    await game.close();
  }
}
