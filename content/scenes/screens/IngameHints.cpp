#include "content/scenes/screens/IngameHints.h"

#include <string>

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/play/InputMode.h"
#include "game/ui/ActivateIfPulling.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithInputMode.h"
#include "game/ui/ActivateWithScore.h"
#include "game/ui/IsActive.h"
#include "game/ui/effects/UIPunchIfActive.h"
#include "game/ui/effects/UIShake.h"
#include "game/ui/effects/UIShakeIfActive.h"

namespace screens {

namespace {

// A gate: a node whose conditions decide whether `shown`, its child, is seen.
engine::Node& gate(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                   engine::Vec2 size) {
  engine::Node& node = element(parent, name, anchor, anchor, position, size);
  node.addComponent<IsActive>();
  return node;
}

// Built hidden, so that its every appearance is a change the trace tells.
engine::Node& shown(engine::Node& gateNode, const std::string& name) {
  engine::Node& child = fill(gateNode, name);
  child.setActive(false);
  gateNode.addComponent<ActivateTargetObject>().targetObject = &child;
  return child;
}

// A rounded pill with a localized line; it takes no touches, so a tap on it is still the
// game's button on a phone.
void pill(engine::Node& node, const char* key, float height, float textSize, std::uint32_t rgb, std::uint32_t textRgb,
          float alpha = 1) {
  panel(node, rgb, height / 2, alpha).raycastTarget = false;
  localizedLabel(fill(node, node.name() + "Text", 8), key, textSize, textRgb);
}

// Beside the count, over the window: below the count the dog's head rises at the top of a
// sit-up, and a cheer there would hide it.
constexpr engine::Vec2 kBesideCount{-390, -kMargin - 72};

}  // namespace

void addStartHints(engine::Node& screen) {
  const struct {
    InputMode mode;
    const char* name;
    const char* key;
  } hints[] = {{InputMode::Keyboard, "HoldHintKeyboard", "hint_hold_keyboard"},
               {InputMode::Pointer, "HoldHintTouch", "hint_hold_touch"}};
  for (const auto& hint : hints) {
    // Over the floor in front of the mat, where nobody stands before the first sit-up.
    engine::Node& g = gate(screen, std::string(hint.name) + "Gate", {0.5f, 0}, {0, kMargin + 60}, {680, 96});
    g.addComponent<ActivateWithScore>().score = 0;
    g.addComponent<ActivateWithInputMode>().inputMode = hint.mode;
    engine::Node& seen = shown(g, hint.name);
    pill(seen, hint.key, 96, 44, Palette::kCream, Palette::kText, 0.92f);
  }
}

void addHalfwayCheers(engine::Node& screen) {
  const struct {
    int score;
    const char* name;
    const char* key;
  } cheers[] = {{50, "Cheer50", "cheer_halfway_100"}, {150, "Cheer150", "cheer_halfway_200"}};
  for (const auto& cheer : cheers) {
    engine::Node& g = gate(screen, std::string(cheer.name) + "Gate", {0.5f, 1}, kBesideCount, {380, 68});
    g.addComponent<ActivateWithScore>().score = cheer.score;
    // The gate pops, so the badge pops with it every time it appears.
    g.addComponent<UIPunchIfActive>();
    engine::Node& seen = shown(g, cheer.name);
    pill(seen, cheer.key, 68, 34, Palette::kMint, Palette::kText);
  }
}

void addPullHint(engine::Node& screen) {
  // Below the menu button and clear of a four-digit count as it rocks, over the otter where
  // the stage frames it in its pull.
  engine::Node& g = gate(screen, "PullHintGate", {1, 1}, {-kMargin - 290, -kMargin - 205}, {340, 76});
  g.addComponent<ActivateIfPulling>();
  engine::Node& seen = shown(g, "PullHint");
  pill(seen, "hint_pull", 76, 40, Palette::kCoral, Palette::kWhite);
  seen.addComponent<UIShake>();
  seen.addComponent<UIShakeIfActive>().activationSource = &g;
}

}  // namespace screens
