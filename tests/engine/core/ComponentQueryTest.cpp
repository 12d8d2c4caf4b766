#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ClassMatchCache.h"
#include "engine/core/World.h"

// Component queries answer what dynamic_cast would, first match in component order, whether
// the queried class is the component's own, a base of it, final, or an interface; asking the
// same question again (answered from the world's memory of class pairs) changes nothing.
namespace {

class Shape : public engine::Component {};
class Square : public Shape {
  CP_COMPONENT(Square)
};
class RoundedSquare final : public Square {
  CP_COMPONENT(RoundedSquare)
};
class Circle final : public Shape {
  CP_COMPONENT(Circle)
};
struct Clickable {
  virtual ~Clickable() = default;
  int clicks = 0;
};
// The interface is a second base, so a pointer to it differs from the component's address.
class Knob final : public engine::Component, public Clickable {
  CP_COMPONENT(Knob)
};
class Label final : public engine::Component {
  CP_COMPONENT(Label)
};

struct ComponentQueryTest : ::testing::Test {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::Node& node = world.createNode("n", nullptr, &scene);
  Label& label = node.addComponent<Label>();
  RoundedSquare& rounded = node.addComponent<RoundedSquare>();
  Square& square = node.addComponent<Square>();
  Circle& circle = node.addComponent<Circle>();
  Knob& knob = node.addComponent<Knob>();
};

TEST_F(ComponentQueryTest, FirstComponentOfTheQueriedClassOrDerivedFromIt) {
  struct Case {
    const char* query;
    const void* (*ask)(const engine::Node&);
    const void* expected;
  };
  const Case cases[] = {
      {"own final class", [](const engine::Node& n) -> const void* { return n.getComponent<Circle>(); }, &circle},
      {"own class, derived one first", [](const engine::Node& n) -> const void* { return n.getComponent<Square>(); },
       &rounded},
      {"base class", [](const engine::Node& n) -> const void* { return n.getComponent<Shape>(); }, &rounded},
      {"const base class", [](const engine::Node& n) -> const void* { return n.getComponent<const Shape>(); },
       &rounded},
      {"interface", [](const engine::Node& n) -> const void* { return n.getComponent<Clickable>(); },
       static_cast<Clickable*>(&knob)},
      {"any component", [](const engine::Node& n) -> const void* { return n.getComponent<engine::Component>(); },
       &label},
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) EXPECT_EQ(c.ask(node), c.expected) << c.query << ", round " << round;

  // Another node with the same classes in another order: the answers are per class, not per node.
  engine::Node& other = world.createNode("other", nullptr, &scene);
  Circle& first = other.addComponent<Circle>();
  Square& plain = other.addComponent<Square>();
  EXPECT_EQ(other.getComponent<Shape>(), &first);
  EXPECT_EQ(other.getComponent<Square>(), &plain);
  EXPECT_EQ(other.getComponent<RoundedSquare>(), nullptr);
  EXPECT_EQ(other.getComponent<Clickable>(), nullptr);
}

TEST_F(ComponentQueryTest, AllComponentsOfAClassInOrderAndDestroyedOnesLeftOut) {
  std::vector<Shape*> shapes;
  node.getComponents(shapes);
  EXPECT_EQ(shapes, (std::vector<Shape*>{&rounded, &square, &circle}));

  world.destroy(rounded);
  world.frame(0.01f);
  EXPECT_EQ(node.getComponent<Shape>(), &square);
  EXPECT_EQ(node.getComponent<Square>(), &square);
  EXPECT_EQ(node.getComponent<RoundedSquare>(), nullptr);
  shapes.clear();
  node.getComponents(shapes);
  EXPECT_EQ(shapes, (std::vector<Shape*>{&square, &circle}));
}

// Keys are only compared, so the addresses of array elements stand in for classes.
TEST(ClassMatchCacheTest, KeepsAnswersUntilFullThenLeavesNewPairsUnknown) {
  using Answer = engine::ClassMatchCache::Answer;
  engine::ClassMatchCache cache;
  constexpr std::size_t kPairs = engine::ClassMatchCache::kCapacity;
  static const char classes[kPairs] = {};
  const char query = 0;
  for (std::size_t i = 0; i < kPairs; ++i) {
    EXPECT_EQ(cache.find(&classes[i], &query), Answer::Unknown);
    cache.remember(&classes[i], &query, i % 2 == 0);
  }
  const std::size_t kept = engine::ClassMatchCache::kMaxStored;
  for (std::size_t i = 0; i < kPairs; ++i) {
    const Answer expected = i >= kept ? Answer::Unknown : i % 2 == 0 ? Answer::Yes : Answer::No;
    ASSERT_EQ(cache.find(&classes[i], &query), expected) << "pair " << i;
  }
  // The same class with another query is another pair.
  EXPECT_EQ(cache.find(&classes[0], &classes[1]), Answer::Unknown);
  engine::ClassMatchCache empty;
  empty.remember(nullptr, &query, true);
  EXPECT_EQ(empty.find(nullptr, &query), Answer::Unknown);
}

}  // namespace
