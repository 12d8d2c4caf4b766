#pragma once
#include "engine/host/common/AudioQueuePolicy.h"

namespace engine {

class AudioOutput;
class AudioSystem;
class Trace;

// The game's sound through Web Audio. The page makes one AudioContext at the mixer's rate
// (the mixer follows if the browser picks another) and feeds it from a queue of mixed blocks:
// an AudioWorklet plays them where the browser has one, a script processor otherwise.
// Browsers start a context only after a gesture, so the page resumes it on the first
// touchend, mousedown or keydown (touchstart does not count). Until the context runs, and
// while the page is hidden, the mixer advances with the frames and nothing is queued; once
// it runs, the mixer renders what the queue lacks each frame, as on the desktop.
class WebAudio {
 public:
  // Starting and stopping the feed shows in the trace.
  WebAudio(AudioSystem& audio, Trace& trace);
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Once a frame, after the world's frame.
  void topUp();
  void pageHidden(bool hidden);

 private:
  void setFeeding(bool feeding);

  AudioSystem& audio_;
  Trace& trace_;
  AudioOutput* output_ = nullptr;
  AudioQueuePolicy policy_;
  bool available_ = false;
};

}  // namespace engine
