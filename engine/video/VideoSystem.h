#pragma once
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class VideoPlayer;
class World;

// Advances every enabled video player on scaled game time, after the delayed calls of the
// frame (step 6), so all components of a frame see the same film frame.
class VideoSystem : public FrameSystem {
 public:
  explicit VideoSystem(World& world);
  ~VideoSystem() override;
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

  // The world's video system, made and registered on first use.
  static VideoSystem& of(World& world);

  void afterUpdate() override;

 private:
  friend class VideoPlayer;
  void add(VideoPlayer& player);
  void remove(VideoPlayer& player);

  World& world_;
  std::vector<VideoPlayer*> players_;  // a removed player leaves null until the walk is over
  bool walking_ = false;
};

}  // namespace engine
