#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/video/FrameTarget.h"

namespace engine {

// A film animated in code: a number of frames at a frame rate, a function that draws frame n
// into a picture of the film's size, and an optional sound track. Shared immutably by the
// players that show it.
struct Film {
  std::string name;
  int width = 0;
  int height = 0;
  std::int64_t frameCount = 0;
  float frameRate = 30;
  std::function<void(std::int64_t frame, FrameTarget& target)> draw;
  std::shared_ptr<const AudioClip> soundTrack;

  double length() const { return frameRate > 0 ? static_cast<double>(frameCount) / frameRate : 0.0; }
};

}  // namespace engine
