#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

// The smallest world a tween needs: one scene, one node, the tween service.
class TweenTestWorld : public ::testing::Test {
 protected:
  // A frame length that float sums exactly, so times in the tests are exact.
  static constexpr float kStep = 0.25f;

  void run(int frames, float dt = kStep) {
    for (int i = 0; i < frames; ++i) world.frame(dt);
  }
  engine::Node& makeNode(const char* name, engine::Node* parent = nullptr) {
    return world.createNode(name, parent, &scene);
  }

  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::Tweens& tweens = engine::Tweens::of(world);
  engine::Node& node = makeNode("n");
};

// A component with a float behind a getter and a setter, as a sprite's alpha would be. It
// counts the writes in a counter it does not own, so a test can see writes after its death.
class Dial : public engine::Component {
 public:
  CP_COMPONENT(Dial)
  explicit Dial(int* writes = nullptr) : writes_(writes) {}
  float value() const { return value_; }
  void setValue(float v) {
    value_ = v;
    if (writes_) ++*writes_;
  }

 private:
  float value_ = 0;
  int* writes_;
};
