#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PerlinNoise.h"
#include "game/ui/UINoise.h"

namespace {

struct NoiseWorld {
  NoiseWorld() {
    engine::ui::RectTransform::require(node);
    noise = &node.addComponent<UINoise>();
  }
  engine::ui::RectTransform& rect() const { return *node.getComponent<engine::ui::RectTransform>(); }
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::Node& node = world.createNode("Jitter", nullptr, &scene);
  UINoise* noise = nullptr;
};

}  // namespace

// The noise reads about 0 to 1 and moves smoothly: nearby points are close, far ones differ.
TEST(PerlinNoiseTest, StaysWithinZeroToOneAndMovesSmoothly) {
  float lowest = 1, highest = 0;
  for (float x = -20; x < 20; x += 0.37f)
    for (float y = -3; y < 3; y += 0.41f) {
      const float v = perlin_noise::at(x, y);
      lowest = std::fmin(lowest, v);
      highest = std::fmax(highest, v);
      EXPECT_NEAR(perlin_noise::at(x + 0.001f, y), v, 0.01f);
    }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 1);
  EXPECT_GT(highest - lowest, 0.4f) << "it varies";
  EXPECT_FLOAT_EQ(perlin_noise::at(3, 4), 0.5f) << "whole points lie on the middle";
}

// The jitter is as strong as its fade: none at 0, within its amplitudes at 1; hiding the node
// puts it back in its place.
TEST(UINoiseTest, JittersAsStronglyAsItsFadeAndRestsWhenHidden) {
  NoiseWorld w;
  w.noise->fade = 0;
  for (int i = 0; i < 30; ++i) w.world.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(w.rect().anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(w.node.localEulerAngles.z, 0);

  w.noise->fade = 1;
  bool moved = false;
  for (int i = 0; i < 120; ++i) {
    w.world.frame(1.0f / 60);
    EXPECT_LE(std::fabs(w.rect().anchoredPosition.x), w.noise->translationAmplitude);
    EXPECT_LE(std::fabs(w.node.localEulerAngles.z), w.noise->rotationAmplitude / 2);
    moved = moved || w.rect().anchoredPosition.x != 0;
  }
  EXPECT_TRUE(moved);

  w.node.setActive(false);
  EXPECT_FLOAT_EQ(w.rect().anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(w.node.localEulerAngles.z, 0);
}
