// The page's sound feed without a browser: the queue that turns the mixer's interleaved blocks
// into the two channels the output asks for, and the worklet module built from it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';
import { repo } from './harness.mjs';

const hostSource = readFileSync(join(repo, 'engine', 'host', 'web', 'page', 'host.js'), 'utf8');

function loadAudio() {
  const context = { Module: {} };
  vm.runInNewContext(hostSource, context);
  return context.Module.crunchpupAudio;
}

// Interleaved stereo frames: left = frame number, right = its negative.
function block(first, frames) {
  const samples = new Float32Array(frames * 2);
  for (let i = 0; i < frames; ++i) {
    samples[2 * i] = first + i;
    samples[2 * i + 1] = -(first + i);
  }
  return samples;
}

function take(queue, frames) {
  const left = new Float32Array(frames).fill(99);
  const right = new Float32Array(frames).fill(99);
  queue.take(left, right);
  return [Array.from(left), Array.from(right)];
}

test('the queue plays blocks in order across output buffers, then silence', () => {
  const queue = new (loadAudio().Queue)();
  queue.add(block(1, 3));
  queue.add(block(4, 2));
  assert.deepEqual(take(queue, 2), [[1, 2], [-1, -2]]);
  assert.deepEqual(take(queue, 2), [[3, 4], [-3, -4]]);      // a buffer spanning two blocks
  assert.deepEqual(take(queue, 3), [[5, 0, 0], [-5, 0, 0]]);  // running dry plays silence
  assert.deepEqual(take(queue, 2), [[0, 0], [0, 0]]);
  queue.add(block(6, 1));
  assert.deepEqual(take(queue, 2), [[6, 0], [-6, 0]]);        // and picks up again
});

test('the worklet module registers a processor that plays what the page posts', () => {
  let Processor = null;
  const context = {
    AudioWorkletProcessor: class { constructor() { this.port = {}; } },
    registerProcessor: (name, cls) => { assert.equal(name, 'crunchpup-feed'); Processor = cls; },
  };
  vm.runInNewContext(loadAudio().workletSource(), context);
  const processor = new Processor();
  processor.port.onmessage({ data: block(1, 2) });
  const left = new Float32Array(3), right = new Float32Array(3);
  assert.equal(processor.process([], [[left, right]]), true);
  assert.deepEqual([Array.from(left), Array.from(right)], [[1, 2, 0], [-1, -2, 0]]);
  const mono = new Float32Array(2).fill(99);
  processor.port.onmessage({ data: new Float32Array([0.5, 0.25]) });
  processor.process([], [[mono]]);                            // one channel gets both, mixed
  assert.deepEqual(Array.from(mono), [0.375, 0]);
});

test('the queued frames follow the context clock, and a queue that ran dry starts again from now', () => {
  const audio = loadAudio();
  const clock = { currentTime: 10, sampleRate: 1000, state: 'running' };
  Object.assign(audio, { context: clock, ready: true, worklet: false, queue: new audio.Queue() });
  assert.equal(audio.running(), true);
  assert.equal(audio.queuedFrames(), 0);
  audio.push(new Float32Array(200));              // 100 frames
  assert.equal(audio.queuedFrames(), 100);
  clock.currentTime += 0.04;                      // 40 frames played
  assert.equal(audio.queuedFrames(), 60);
  clock.currentTime += 0.5;                       // dry for 440 frames
  assert.equal(audio.queuedFrames(), 0);
  audio.push(new Float32Array(20));
  assert.equal(audio.queuedFrames(), 10);         // counted from now, not owed to the silence

  clock.state = 'suspended';
  assert.equal(audio.running(), false);
  clock.state = 'running';
  clock.currentTime += 1;
  assert.equal(audio.running(), true);
  assert.equal(audio.queuedFrames(), 0);          // a restart begins with an empty queue
});
