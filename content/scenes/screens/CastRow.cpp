#include "content/scenes/screens/CastRow.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/VisitorPortraits.h"
#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "game/play/Character.h"
#include "game/records/CharacterType.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/CharacterNewlyUnlockedActive.h"
#include "game/ui/CharacterUnlockedActive.h"
#include "game/ui/IsActive.h"
#include "game/ui/UICharacterAura.h"
#include "game/ui/UIVisibleIfHotoke.h"
#include "game/ui/effects/GeneratedObjectName.h"
#include "game/ui/effects/UIActiveToColor.h"
#include "game/ui/effects/UIBlinkGroup.h"

namespace screens {

namespace {

constexpr CharacterType kUnlockables[] = {CharacterType::Mouse, CharacterType::Bird, CharacterType::Dwarf,
                                          CharacterType::Elephant};
constexpr int kBadges = static_cast<int>(std::size(kUnlockables)) + 1;  // and the buddha
constexpr float kBadgeSize = 150;
constexpr float kBadgeGap = 40;
constexpr std::uint32_t kGlow = 0xFFD166;
constexpr float kGlowReach = 34;  // beyond the disc's edge

// A soft glow around the disc: rings of light over one another, densest at the disc's edge and
// fading outward.
void glow(engine::render::DrawList& list, const engine::render::Rect& rect, engine::render::Color color) {
  constexpr int kRings = 6;
  const engine::render::Point centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  const float outer = std::min(rect.width, rect.height) / 2;
  for (int i = 0; i < kRings; ++i) {
    const float radius = outer - kGlowReach * static_cast<float>(i) / kRings;
    list.fillCircle(centre, radius, color.withAlpha(color.a * 0.3f));
  }
}

// The badge's disc; its node is named by its place in the row.
engine::Node& badge(engine::Node& row, int index) {
  const float x = (static_cast<float>(index) - (kBadges - 1) / 2.0f) * (kBadgeSize + kBadgeGap);
  engine::Node& node = element(row, "CastBadge", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {kBadgeSize, kBadgeSize});
  auto& name = node.addComponent<GeneratedObjectName>();
  name.prefix = "CastBadge";
  name.count = index;
  name.UpdateName();  // named from the start, not only once the end screen shows
  return node;
}

engine::Node& portrait(engine::Node& badge, PortraitPose pose) {
  engine::Node& disc = fill(badge, "Disc");
  panel(disc, Palette::kCream, kBadgeSize / 2);
  engine::Node& node = fill(disc, "Portrait", 14);
  puppetPortrait(badge.world(), node, std::move(pose));
  return node;
}

// A visitor's badge: the glow behind it while it was in the session's roster, the visitor in
// colour once unlocked (a silhouette before), and the tag while it is newly unlocked.
void visitorBadge(engine::Node& row, int index, CharacterType character) {
  engine::Node& node = badge(row, index);
  const float reach = kBadgeSize + 2 * kGlowReach;
  engine::Node& aura = element(node, "Aura", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {reach, reach});
  engine::ui::Image& light = panel(aura, kGlow, 0);
  light.shape = glow;
  light.raycastTarget = false;
  aura.addComponent<UICharacterAura>().character = character;
  // The glow goes behind the disc: made first, drawn first.
  engine::Node& picture = portrait(node, visitorPortrait(character));
  picture.addComponent<Character>().character = character;
  picture.addComponent<IsActive>();
  picture.addComponent<CharacterUnlockedActive>();
  picture.addComponent<UIActiveToColor>();

  engine::Node& tag = element(node, "NewTag", {0.5f, 0}, {0.5f, 0}, {0, -14}, {120, 44}, {0.5f, 1});
  tag.addComponent<Character>().character = character;
  tag.addComponent<IsActive>();
  tag.addComponent<CharacterNewlyUnlockedActive>();
  tag.addComponent<UIBlinkGroup>().frequency = 1.5f;
  engine::Node& pill = fill(tag, "NewTagPill");
  panel(pill, Palette::kCoral, 22);
  localizedLabel(fill(pill, "NewTagText", 4), "cast_new", 26, Palette::kWhite);
  tag.addComponent<ActivateTargetObject>().targetObject = &pill;
}

// The buddha's badge: black until the buddha has been found, in a session before or this one.
void buddhaBadge(engine::Node& row, int index) {
  engine::Node& node = badge(row, index);
  portrait(node, buddhaPortrait()).addComponent<UIVisibleIfHotoke>();
}

}  // namespace

void buildCastRow(engine::Node& card) {
  engine::Node& caption = element(card, "CastTitle", {0, 1}, {1, 1}, {0, -206}, {-80, 44}, {0.5f, 1});
  localizedLabel(caption, "cast_title", 34, Palette::kText);
  engine::Node& row = element(card, "CastRow", {0, 1}, {1, 1}, {0, -300}, {-80, kBadgeSize}, {0.5f, 1});
  for (int i = 0; i < kBadges - 1; ++i) visitorBadge(row, i, kUnlockables[i]);
  buddhaBadge(row, kBadges - 1);
}

}  // namespace screens
