// The page's side of the browser host, run before the program (linked with --pre-js). The
// C++ side calls these through EM_JS; the shell (index.html) adds the page's own hooks
// (crunchpupFirstFrame, crunchpupEnded, crunchpupFailed).

// The picture: an ImageData over the module's memory, made again when the memory grew (a
// grown memory is a new buffer and views on the old one read nothing) or the frame moved.
Module.crunchpupPresent = function (pixels, width, height) {
  var canvas = Module.canvas;
  var state = Module.crunchpupPresentState || (Module.crunchpupPresentState = {});
  // The renderer caps its picture's size (a very wide window gets a picture of the same shape
  // within 1920 x 1080): the canvas takes the picture's size and the page scales it.
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  if (!state.context) state.context = canvas.getContext("2d", { alpha: false });
  if (state.buffer !== HEAPU8.buffer || state.pixels !== pixels || state.width !== width || state.height !== height) {
    state.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    state.buffer = HEAPU8.buffer;
    state.pixels = pixels;
    state.width = width;
    state.height = height;
  }
  state.context.putImageData(state.image, 0, 0);
};

// Saves: localStorage, each call guarded (storage may be switched off, forbidden or full).
Module.crunchpupStorageItems = function (prefix) {
  try {
    var storage = window.localStorage;
    var parts = [];
    for (var i = 0; i < storage.length; ++i) {
      var key = storage.key(i);
      if (key !== null && key.indexOf(prefix) === 0) parts.push(key, storage.getItem(key) || "");
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    return parts.length ? parts.join("\0") + "\0" : "";
  } catch (e) {
    return null;
  }
};
Module.crunchpupStorageSet = function (key, value) {
  try {
    window.localStorage.setItem(key, value);
    return true;
  } catch (e) {
    return false;
  }
};
Module.crunchpupStorageRemove = function (key) {
  try {
    window.localStorage.removeItem(key);
    return true;
  } catch (e) {
    return false;
  }
};

// Hidden, shown, left: html5.h has no pagehide or pageshow. A phone may never fire pagehide;
// visibilitychange to hidden is the last sure moment, so both count.
Module.crunchpupWatchLifecycle = function (session) {
  var tell = function (hidden) { Module._crunchpup_page_hidden(session, hidden ? 1 : 0); };
  document.addEventListener("visibilitychange", function () { tell(document.visibilityState === "hidden"); });
  window.addEventListener("pagehide", function () { tell(true); });
  window.addEventListener("pageshow", function (event) {
    if (event.persisted && document.visibilityState !== "hidden") tell(false);
  });
  // A context menu on a long press would take the finger away from the game.
  Module.canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });
};

// Sound: one AudioContext fed from a queue of interleaved stereo blocks that the C++ mixer
// pushes once a frame. An AudioWorklet plays the queue on the audio thread where there is
// one; a script processor plays it on the main thread otherwise.
Module.crunchpupAudio = (function () {
  var processorSource =
    "class CrunchPupFeed extends AudioWorkletProcessor {" +
    "  constructor() { super(); this.queue = new CrunchPupQueue(); this.port.onmessage = (e) => this.queue.add(e.data); }" +
    "  process(inputs, outputs) { var out = outputs[0]; this.queue.take(out[0], out[1] || null); return true; }" +
    "}" +
    "registerProcessor('crunchpup-feed', CrunchPupFeed);";

  // Plays queued blocks into two channel arrays (one, the two mixed, when `right` is null),
  // silence where the queue runs dry.
  function CrunchPupQueue() { this.blocks = []; this.offset = 0; }
  CrunchPupQueue.prototype.add = function (block) { this.blocks.push(block); };
  CrunchPupQueue.prototype.take = function (left, right) {
    var n = left.length, i = 0;
    while (i < n && this.blocks.length) {
      var block = this.blocks[0];
      var frames = (block.length >> 1) - this.offset;
      var count = Math.min(frames, n - i);
      for (var k = 0, s = this.offset * 2; k < count; ++k, s += 2) {
        if (right) {
          left[i + k] = block[s];
          right[i + k] = block[s + 1];
        } else {
          left[i + k] = 0.5 * (block[s] + block[s + 1]);
        }
      }
      i += count;
      this.offset += count;
      if (this.offset * 2 >= block.length) { this.blocks.shift(); this.offset = 0; }
    }
    for (; i < n; ++i) {
      left[i] = 0;
      if (right) right[i] = 0;
    }
  };

  var audio = {
    context: null, node: null, queue: null, worklet: false, ready: false,
    pushed: 0, startTime: 0, hidden: false, scriptBlock: 2048,
    Queue: CrunchPupQueue,

    // The worklet's module: the queue and the processor, in a scope of their own.
    workletSource: function () {
      return CrunchPupQueue.toString() + "\nCrunchPupQueue.prototype.add = " + CrunchPupQueue.prototype.add +
        ";\nCrunchPupQueue.prototype.take = " + CrunchPupQueue.prototype.take + ";\n" + processorSource;
    },

    open: function (sampleRate) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      try {
        audio.context = new Context({ sampleRate: sampleRate, latencyHint: "interactive" });
      } catch (e) {
        try { audio.context = new Context(); } catch (e2) { return 0; }
      }
      var ctx = audio.context;
      if (ctx.audioWorklet && window.AudioWorkletNode) {
        var url = URL.createObjectURL(new Blob([audio.workletSource()], { type: "application/javascript" }));
        ctx.audioWorklet.addModule(url).then(function () {
          audio.node = new AudioWorkletNode(ctx, "crunchpup-feed", { numberOfInputs: 0, outputChannelCount: [2] });
          audio.node.connect(ctx.destination);
          audio.worklet = true;
          audio.ready = true;
        }).catch(function () { audio.useScriptProcessor(); });
      } else {
        audio.useScriptProcessor();
      }
      var unlock = function () { if (!audio.hidden && ctx.state !== "running") ctx.resume().catch(function () {}); };
      ["touchend", "mousedown", "keydown"].forEach(function (name) {
        window.addEventListener(name, unlock, { capture: true, passive: true });
      });
      return ctx.sampleRate;
    },
    useScriptProcessor: function () {
      var ctx = audio.context;
      audio.queue = new CrunchPupQueue();
      audio.node = ctx.createScriptProcessor(audio.scriptBlock, 0, 2);
      audio.node.onaudioprocess = function (event) {
        var out = event.outputBuffer;
        audio.queue.take(out.getChannelData(0), out.getChannelData(1));
      };
      audio.node.connect(ctx.destination);
      audio.worklet = false;
      audio.ready = true;
    },
    running: function () {
      var on = audio.ready && !audio.hidden && audio.context.state === "running";
      if (on && !audio.feeding) {
        // The queue starts empty at the context's present time.
        audio.feeding = true;
        audio.startTime = audio.context.currentTime;
        audio.pushed = 0;
      } else if (!on) {
        audio.feeding = false;
      }
      return on;
    },
    // Frames pushed and not yet played, as the context's clock tells.
    queuedFrames: function () {
      var played = (audio.context.currentTime - audio.startTime) * audio.context.sampleRate;
      if (audio.pushed < played) audio.pushed = played;  // ran dry: silence was played meanwhile
      return Math.floor(audio.pushed - played);
    },
    // What the player takes ahead of the clock in one go.
    blockFrames: function () { return audio.worklet ? 128 : audio.scriptBlock; },
    push: function (samples) {
      var block = new Float32Array(samples);  // a copy: the mixer reuses its memory
      audio.pushed += block.length >> 1;
      if (audio.worklet) audio.node.port.postMessage(block, [block.buffer]);
      else audio.queue.add(block);
    },
    pageHidden: function (hidden) {
      audio.hidden = hidden;
      if (!audio.context) return;
      if (hidden) audio.context.suspend().catch(function () {});
      else audio.context.resume().catch(function () {});
      if (hidden) audio.dropQueue();
    },
    dropQueue: function () {
      if (audio.queue) audio.queue.blocks = [];
    },
  };
  return audio;
})();
