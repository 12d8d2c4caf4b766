/*
 * Keeps the page's audio queue filled from the game's mixer. The constructor settles one sample
 * rate for both sides and sets available_; without that, topUp() and pageHidden() do nothing. Each
 * frame topUp() attaches or detaches the output to match the page's audio context, then mixes what
 * the queue lacks.
 */
#include "engine/host/web/WebAudio.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

// The browser's frames come less evenly than a window's, and a script processor pulls whole
// blocks of its own on top: more is kept queued than on the desktop.
constexpr int kWebTargetMilliseconds = 80;

// clang-format off
EM_JS(int, crunchpupAudioOpen, (int sampleRate), { return Module.crunchpupAudio.open(sampleRate); });
EM_JS(int, crunchpupAudioRunning, (), { return Module.crunchpupAudio.running() ? 1 : 0; });
EM_JS(int, crunchpupAudioQueuedFrames, (), { return Module.crunchpupAudio.queuedFrames(); });
EM_JS(int, crunchpupAudioBlockFrames, (), { return Module.crunchpupAudio.blockFrames(); });
// Shifting by 2 turns a byte address into a float index. A frame is two floats, so 256 frames span
// 512; the subarray is a view on the module's memory, not a copy.
EM_JS(void, crunchpupAudioPush, (const float* samples, int frames), {
  Module.crunchpupAudio.push(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * 2));
});
EM_JS(void, crunchpupAudioHidden, (int hidden), { Module.crunchpupAudio.pageHidden(hidden !== 0); });
// clang-format on

class WebAudioOutput final : public AudioOutput {
 public:
  // The rate can be ignored because the constructor has already brought mixer and page to the same
  // one.
  void write(const float* samples, int frames, int /*sampleRate*/) override { crunchpupAudioPush(samples, frames); }
};

}  // namespace

WebAudio::WebAudio(AudioSystem& audio, Trace& trace) : audio_(audio), trace_(trace) {
  policy_.targetMilliseconds = kWebTargetMilliseconds;
  const int wanted = audio_.getConfiguration().sampleRate;
  const int rate = crunchpupAudioOpen(wanted);
  if (rate <= 0) {
    PlatformLog::warning("this browser has no Web Audio; the game runs silent");
    return;
  }
  // If 48000 was wanted and the browser opened at 44100, the mixer is reset to 44100 with its
  // other settings kept.
  if (rate != wanted) {
    AudioConfiguration config = audio_.getConfiguration();
    config.sampleRate = rate;
    if (!audio_.reset(config)) {
      PlatformLog::warning("the browser's sound runs at " + std::to_string(rate) +
                           " Hz, which the mixer cannot; the game runs silent");
      return;
    }
  }
  policy_.sampleRate = rate;
  available_ = true;
}

// Uses the audio system and the trace when still feeding, so both must outlive this object.
WebAudio::~WebAudio() { setFeeding(false); }

void WebAudio::setFeeding(bool feeding) {
  // output_ doubles as the feeding flag, so the call made each frame does work, and writes a trace
  // event, only on a change.
  if (feeding == (output_ != nullptr)) return;
  if (feeding) {
    // The audio system takes ownership; output_ merely refers to it and must be cleared once it is
    // removed.
    output_ = &audio_.addOutput(std::make_unique<WebAudioOutput>());
    audio_.setHostDriven(true);
  } else {
    audio_.setHostDriven(false);
    audio_.removeOutput(*output_);
    output_ = nullptr;
  }
  trace_.event("page").str("sound", feeding ? "running" : "stopped").num("sampleRate", policy_.sampleRate);
}

void WebAudio::topUp() {
  if (!available_) return;
  setFeeding(crunchpupAudioRunning() != 0);
  if (!output_) return;
  // One block is left out of the reserve because the player pulls whole blocks: 4096 queued with
  // blocks of 1024 counts as 3072.
  const int frames = policy_.topUpFrames(crunchpupAudioQueuedFrames() - crunchpupAudioBlockFrames());
  if (frames > 0) audio_.mix(frames);
}

void WebAudio::pageHidden(bool hidden) {
  if (!available_) return;
  // A hidden page's context is suspended: the queue would otherwise be heard late.
  crunchpupAudioHidden(hidden ? 1 : 0);
  // Feeding is only stopped here; topUp() starts it again once the context runs.
  if (hidden) setFeeding(false);
}

}  // namespace engine
