#include "content/scenes/films/EndFilm.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/ContentDirectory.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/scene/PuppetInstance.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundAnimationEvent.h"
#include "game/play/ending/EndingUfoOrHotokeActivator.h"
#include "game/play/ending/score_hotoke_alpha.h"
#include "game/play/ending/score_shake.h"

namespace {

// Over the score card's upper left corner, from which it leans out up and to the left, no further
// than a phone held upright leaves room for (placed on the card, so it stays there on a screen of
// any shape).
constexpr engine::Vec2 kVisitorPlace{-80, 16};
constexpr float kVisitorSize = 240;      // canvas units
constexpr float kUnitsAcross = 4.0f;     // the prop's world units the element shows across

// A prop of the films' puppet drawn in an element of the score part's canvas, rest pose.
engine::Node& endingVisitor(engine::World& world, engine::Node& canvas, const char* name, const char* look) {
  engine::Node& node = screens::element(canvas, name, {0, 1}, {0, 1}, kVisitorPlace, {kVisitorSize, kVisitorSize}, {0, 1});
  auto instance = std::make_shared<engine::PuppetInstance>();
  auto puppet = engine::PuppetLibrary::of(world).load(contentFile("art/film_props.puppet.json"));
  const int lookIndex = std::max(0, puppet->lookIndex(look));
  instance->setPuppet(std::move(puppet));
  instance->restPose();
  // The shake moves a plain child (an element's own position belongs to the layout); the
  // drawing follows the child, in the prop's units.
  engine::Node& shaken = world.createNode("Shake", &node, node.scene());
  shaken.addComponent<score_shake>();
  auto& image = node.addComponent<engine::ui::Image>();
  image.raycastTarget = false;
  // Drawing space is y down; the prop's space is y up with its middle a little below the
  // element's centre.
  image.shape = [instance, lookIndex, shake = engine::Ref<engine::Node>(&shaken)](
                    engine::render::DrawList& list, const engine::render::Rect& rect, engine::render::Color color) {
    const float scale = rect.width / kUnitsAcross;
    const engine::Vec3 offset = shake ? shake->localPosition : engine::Vec3{};
    list.pushTransform(engine::render::Transform2D::translation(rect.x + rect.width / 2 + offset.x * scale,
                                                                rect.y + rect.height * 0.6f - offset.y * scale) *
                       engine::render::Transform2D::scaling(scale, -scale));
    instance->draw(list, lookIndex, color);
    list.popTransform();
  };
  return node;
}

}  // namespace

void placeEndingVisitor(engine::World& world, engine::Node& scoreCard) {
  engine::Node& ending = screens::fill(scoreCard, "EndingUfoOrHotoke");
  auto& activator = ending.addComponent<EndingUfoOrHotokeActivator>();
  engine::Node& ufo = endingVisitor(world, ending, "UFO", "ufo");
  // Its hum is the clip's: the ending's graph names the sound when the UFO shows.
  ufo.addComponent<SoundAnimationEvent>();
  animateNode(world, ufo, "anim/ending_ufo.json");
  activator.UFO = &ufo;
  engine::Node& buddha = endingVisitor(world, ending, "HOTOKE", "hotoke");
  buddha.addComponent<score_hotoke_alpha>();
  activator.HOTOKE = &buddha;
}
