#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/host/desktop/DesktopAudio.h"

namespace {

// SDL's "disk" driver plays into a file at the device's pace: a real device for the queue,
// on any machine.
class DesktopAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::filesystem::temp_directory_path() / ("crunchpup_audio_" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
  }
  void TearDown() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::remove(file_);
  }

  std::filesystem::path file_;
};

TEST_F(DesktopAudioTest, KeepsTheDeviceQueueAtMostFiftyMillisecondsAhead) {
  engine::World world;
  engine::AudioSystem& system = engine::AudioSystem::of(world);
  engine::DesktopAudio audio(system);
  ASSERT_TRUE(audio.open());
  ASSERT_TRUE(system.hasOutput());

  // However fast the frames come, the queue holds at most 50 ms.
  for (int frame = 0; frame < 30; ++frame) {
    world.frame(1.0f / 60.0f);
    audio.topUp();
    EXPECT_LE(audio.queuedFrames(), 48000 / 20) << "frame " << frame;
    EXPECT_GT(audio.queuedFrames(), 0) << "frame " << frame;
  }
}

}  // namespace
