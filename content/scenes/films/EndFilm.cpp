#include "content/scenes/films/EndFilm.h"

#include <string>

#include "content/scenes/films/FilmNodes.h"
#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/flow/DisableVideoCanvasAtFrame.h"
#include "game/flow/SwitchSceneAtVideoFrame.h"
#include "game/flow/TargetScene.h"
#include "game/flow/game_last_movie_controller.h"
#include "game/play/ending/EndingUfoOrHotokeActivator.h"
#include "game/play/ending/score_hotoke_alpha.h"
#include "game/play/ending/score_shake.h"
#include "game/ui/UIHoldToSkipOutro.h"
#include "game/ui/video/UIFillHolding.h"

namespace {

// Above the room, left of the centre where the score stands, in front of every character.
constexpr engine::Vec3 kVisitorPlace{-5.6f, 2.4f, 0};
constexpr int kVisitorOrder = 500;

engine::Node& endingVisitor(engine::World& world, engine::Node& parent, const char* name, const char* look) {
  engine::Node& node = world.createNode(name, &parent, parent.scene());
  node.localPosition = kVisitorPlace;
  auto& sprite = node.addComponent<engine::SpriteRenderer>();
  sprite.setPuppet(engine::PuppetLibrary::of(world).load(std::string(CRUNCHPUP_CONTENT_DIR) + "/art/film_props.puppet.json"));
  sprite.look = look;
  sprite.sortingOrder = kVisitorOrder;
  node.addComponent<score_shake>();
  return node;
}

// A ring in the film's lower right corner that fills while the button is held through the
// long middle of the film, and skips to the score part when full.
void holdToSkip(engine::Node& canvas, engine::Node& film) {
  constexpr float kRing = 96;
  engine::Node& skip = screens::element(canvas, "HoldToSkip", {1, 0}, {1, 0}, {-screens::kMargin, screens::kMargin},
                                        {kRing, kRing}, {1, 0});
  skip.addComponent<UIHoldToSkipOutro>().videoObject = &film;
  engine::ui::Image& ring = screens::panel(skip, screens::Palette::kCream, kRing / 2, 0.85f);
  ring.fill.method = engine::ui::FillMethod::Radial360;
  ring.fill.origin = 2;  // from the top, clockwise
  ring.setFillAmount(0);
  ring.raycastTarget = false;
  skip.addComponent<UIFillHolding>().holdProgressObj = &skip;
}

}  // namespace

void placeEndFilm(engine::World& world, engine::Node& film, engine::Node& videoScene, engine::Node& scoreScene) {
  engine::Node& canvas = attachFilm(world, film, "game_last_movie.film.json", FilmShowing{false});
  auto& controller = film.addComponent<game_last_movie_controller>();
  controller.videoObject = &film;
  controller.videoCanvas = &canvas;
  holdToSkip(canvas, film);

  videoScene.addComponent<DisableVideoCanvasAtFrame>();
  videoScene.addComponent<SwitchSceneAtVideoFrame>();
  videoScene.addComponent<TargetScene>().targetScene = &scoreScene;

  // Who comes to see the score: the buddha when it appeared three times, else a UFO.
  engine::Node& ending = world.createNode("EndingUfoOrHotoke", &scoreScene, scoreScene.scene());
  auto& activator = ending.addComponent<EndingUfoOrHotokeActivator>();
  activator.UFO = &endingVisitor(world, ending, "UFO", "ufo");
  engine::Node& buddha = endingVisitor(world, ending, "HOTOKE", "hotoke");
  buddha.addComponent<score_hotoke_alpha>();
  activator.HOTOKE = &buddha;
}
