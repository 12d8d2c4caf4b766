#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/World.h"
#include "engine/host/headless/HeadlessHost.h"

// The real game in the headless host, in this process, so that a test can look at the
// game's objects from a quit hook (the run's end, after its last frame).
inline void runGameInProcess(const std::vector<std::string>& args, const std::function<void(engine::World&)>& atQuit) {
  auto setup = [&atQuit](engine::World& world) {
    setupGame(world);
    world.addQuitHook([&atQuit, &world] { atQuit(world); });
  };
  std::ostringstream errors;
  EXPECT_EQ(engine::HeadlessHost(setup, errors).run(args), 0) << errors.str();
}
