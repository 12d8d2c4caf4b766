/*
 * Runs the desktop loop with a real window on a virtual display and checks what only the assembled
 * parts can show: that a settled frame allocates no memory, that the device data match the window,
 * and that a quit from the game ends the loop. build opens the window first, then makes the audio
 * and the loop over it, and last fills the scene, so a test calls it before touching loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>

#include "bench/alloc_counter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/World.h"
#include "engine/host/desktop/DesktopAudio.h"
#include "engine/host/desktop/DesktopLoop.h"
#include "engine/host/desktop/DesktopWindow.h"
#include "engine/host/headless/HeadlessScreenshots.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "VirtualDisplayTest.h"
#include "engine/host/headless/HostFixture.h"

namespace {

// audio and loop are optional because they are made in build, once the window is open. loop is
// declared last and so destroyed first, while the objects it was given still exist.
class DesktopLoopTest : public desktop_test::VirtualDisplayTest {
 protected:
  // The loop over a camera and a sprite; every frame advances 1/60 s.
  void build(std::int64_t quitAt) {
    ASSERT_TRUE(window.open(error)) << error;
    world.addService<engine::Application>();
    audio.emplace(engine::AudioSystem::of(world));
    loop.emplace(world, window, *audio, screenshots);
    loop->setFixedFrameTime(1.0f / 60.0f);
    auto& scene = world.scenes().createScene("Loop");
    world.createNode("camera", nullptr, &scene).addComponent<engine::Camera>();
    engine::Node& block = world.createNode("block", nullptr, &scene);
    block.addComponent<engine::SpriteRenderer>().setShape([](engine::render::DrawList& list, engine::render::Color) {
      list.fillCircle({0, 0}, 2, engine::render::Color::hex(0xF09010));
    });
    block.addComponent<headless_test::Quitter>(quitAt);
  }

  std::string error;
  std::ostringstream errors;
  engine::World world;
  engine::DesktopWindow window;
  std::optional<engine::DesktopAudio> audio;
  engine::HeadlessScreenshots screenshots{{}, errors};
  std::optional<engine::DesktopLoop> loop;
};

TEST_F(DesktopLoopTest, ASteadyFrameAllocatesNothing) {
  if (runsInChild()) return;
  // With -1 the game does not quit during the forty frames that follow.
  build(-1);
  // Ten frames go uncounted, so that what is allocated once at the start does not spoil the count.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(loop->frame());
  const std::uint64_t before = bench::allocationCount();
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(loop->frame());
  EXPECT_EQ(bench::allocationCount() - before, 0u);
}

TEST_F(DesktopLoopTest, TheDeviceIsTheWindowsAndTheGamesQuitEndsTheLoop) {
  if (runsInChild()) return;
  build(5);
  const engine::DeviceInfo& device = world.service<engine::DeviceInfo>();
  const engine::ScreenLayout layout = window.layout();
  EXPECT_EQ(device.screenWidth, layout.screenWidth());
  EXPECT_EQ(device.screenHeight, layout.screenHeight());
  EXPECT_GT(device.dpi, 0);
  EXPECT_FALSE(device.fullScreen);
  EXPECT_GE(device.nativeWidth, layout.screenWidth());
  EXPECT_GT(device.systemMemoryMegabytes, 0);

  int framesGoingOn = 0;
  while (loop->frame()) ++framesGoingOn;
  // The fifth frame asks to quit, and it is the last.
  EXPECT_EQ(framesGoingOn, 4);
  // The quitting frame still advances the world: frame returns true four times and false on the
  // fifth call, yet five frames are counted.
  EXPECT_EQ(world.time().frameCount, 5);
}

}  // namespace
