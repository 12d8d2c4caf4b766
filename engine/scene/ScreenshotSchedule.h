#pragma once
#include <string>
#include <vector>

#include "engine/scene/ScreenshotRequest.h"

namespace engine {

class World;

// The screenshots a run was asked for, taken as game time reaches them: after each frame the
// host calls afterFrame, which renders the world once (SceneRenderer) when any picture is due
// and writes every due one. A picture is due at the frame whose time is nearest its time (so
// 1 s at 1/60 s a frame is frame 60, whatever float sums make of it); a time of 0 takes the
// first frame.
class ScreenshotSchedule {
 public:
  void add(ScreenshotRequest request);
  bool empty() const { return pending_.empty(); }
  // The pictures not taken yet, in the order they were asked for.
  const std::vector<ScreenshotRequest>& pending() const { return pending_; }

  // False when a picture could not be written; `error` names the file. The other due pictures
  // are still written.
  bool afterFrame(World& world, std::string& error);

 private:
  std::vector<ScreenshotRequest> pending_;
};

}  // namespace engine
