/*
 * Builds a start-up screen as a cream backdrop with a progress ring and a caption, and gives the
 * start-up pass the title and in-game nodes. The ring is three stacked discs: a faint track, a
 * radially filled arc and a cream hole.
 */
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/flow/UIStartupLoadScene.h"
#include "game/ui/UILoadingCircle.h"

namespace screens {

// The loading and the restarting screen: both run the start-up pass; they differ in caption.
void fillStartupScreen(engine::Node& screen, const ScreenSet& set, const char* captionKey) {
  panel(screen, Palette::kCream, 0);
  auto& pass = screen.addComponent<UIStartupLoadScene>();
  pass.titleState = set.title;
  pass.ingameState = set.ingame;

  engine::Node& track = element(screen, "LoadingTrack", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {180, 180});
  // A corner radius of half the side, 90 of 180, rounds the square into a disc.
  panel(track, Palette::kHoney, 90, 0.25f);
  engine::Node& arc = element(track, "LoadingCircle", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {180, 180});
  engine::ui::Image& image = panel(arc, Palette::kHoney, 90);
  image.fill.method = engine::ui::FillMethod::Radial360;
  image.fill.origin = 2;  // from the top, clockwise
  arc.addComponent<UILoadingCircle>().loadingState = &screen;
  // Radius 65 inside 90 leaves a ring 25 units wide. The hole is made after the arc so that it
  // covers the arc's middle.
  engine::Node& hole = element(track, "LoadingHole", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {130, 130});
  panel(hole, Palette::kCream, 65);

  engine::Node& caption = element(screen, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {800, 80});
  localizedLabel(caption, captionKey, 48, Palette::kText);
}

}  // namespace screens
