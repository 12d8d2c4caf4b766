/*
 * Installs the local services and builds the nodes that use them, in two steps. installLocal
 * registers each service under its interface; buildNodes later looks the achievements backend up
 * by that interface and hands it to the Achievements component. Since that pointer is fetched
 * once, installing must come first. The toast is built in code too, as a canvas of its own with a
 * panel and a localized label.
 */
#include "game/services/PlatformServices.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageFromCurrent.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/UILocalizedFont.h"
#include "game/localization/UILocalizedText.h"
#include "game/services/AchievementToast.h"
#include "game/services/Achievements.h"
#include "game/services/AchievementsUnlocker.h"
#include "game/services/AnalyticsStart.h"
#include "game/services/ExhibitionMode.h"
#include "game/services/DesktopServiceManager.h"
#include "game/services/LocalAchievementsBackend.h"
#include "game/services/LocalAnalyticsSink.h"
#include "game/services/ServiceDataFolder.h"
#include "game/services/StatsUpdater.h"

namespace {

// Above every screen, so an unlock during a film or a menu is still seen.
constexpr int kToastSortOrder = 1000;

// Builds from the outside in, since each node needs its parent, and connects the toast component
// last, once the panel and label it points to exist.
void buildToast(engine::World& world, engine::Node& parent) {
  engine::Node& root = world.createNode("AchievementToast", &parent);
  root.addComponent<engine::ui::Canvas>().sortOrder = kToastSortOrder;
  auto& toast = root.addComponent<AchievementToast>();

  engine::Node& panel = world.createNode("Panel", &root);
  auto& rect = engine::ui::RectTransform::require(panel);
  // From the bottom edge: the top centre is the count's, and the screens' titles sit there too.
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  // The pivot is the panel's top centre, so without an offset its whole height of 88 hangs below
  // the bottom edge.
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {560, 88};
  auto& background = panel.addComponent<engine::ui::Image>();
  background.cornerRadius = 24;
  background.color = {1.0f, 0.96f, 0.88f, 0.96f};  // the cream of the room, a little see-through
  // Neither the panel nor its text takes presses, so a toast does not block the controls beneath
  // it.
  background.raycastTarget = false;

  engine::Node& label = world.createNode("Label", &panel);
  auto& labelRect = engine::ui::RectTransform::require(label);
  labelRect.anchorMin = {0, 0};
  labelRect.anchorMax = {1, 1};
  // The anchors stretch over the panel, so this is a difference in size: 560 - 48 = 512 wide and
  // 88 - 16 = 72 high.
  labelRect.sizeDelta = {-48, -16};
  auto& text = label.addComponent<engine::ui::Text>();
  text.alignment = engine::ui::TextAnchor::MiddleCenter;
  // Lets the font size vary from 18 to 36, so that longer translations can still fit the fixed
  // panel.
  text.bestFit = true;
  text.minSize = 18;
  text.maxSize = 36;
  text.color = {0.29f, 0.25f, 0.22f, 1};  // dark warm grey
  text.raycastTarget = false;
  label.addComponent<Language>();
  label.addComponent<LanguageFromCurrent>();
  auto& localized = label.addComponent<LocalizedText>();
  label.addComponent<UILocalizedText>();
  label.addComponent<UILocalizedFont>();

  toast.panel = &panel;
  // The toast gets the LocalizedText, not the Text, so what it shows goes through the localization
  // components above.
  toast.label = &localized;
}

}  // namespace

void PlatformServices::installLocal(engine::World& world) {
  // Both services share this folder. It is empty when the store has no file, and then neither
  // writes to disk.
  const auto folder = serviceDataFolder(world);
  auto& backend = world.addService<LocalAchievementsBackend>(folder, world.time(), &world.trace());
  // Registered under the interface as well, because buildNodes asks for IAchievementsBackend and
  // not for the local class.
  world.provide<IAchievementsBackend>(&backend);
  // Stats change every frame and are written at the latest when the game quits.
  world.addQuitHook([&backend] { backend.flush(); });
  // Needs no quit hook: once initialization is resumed, each event is appended as it arrives.
  auto& analytics = world.addService<LocalAnalyticsSink>(folder);
  world.provide<IAnalyticsService>(&analytics);
}

void PlatformServices::buildNodes(engine::World& world, engine::Node& parent) {
  engine::Node& node = world.createNode("Achievements", &parent);
  // Null if no backend was installed.
  node.addComponent<Achievements>().backend = world.tryService<IAchievementsBackend>();
  node.addComponent<AchievementsUnlocker>();
  node.addComponent<StatsUpdater>();
  node.addComponent<DesktopServiceManager>();
  world.createNode("AnalyticsStart", &parent).addComponent<AnalyticsStart>();
  world.createNode("ExhibitionMode", &parent).addComponent<ExhibitionMode>();
  buildToast(world, parent);
}
