#include "content/scenes/films/FilmNodes.h"

#include <string>

#include "content/films/FilmLibrary.h"
#include "content/scenes/StageArt.h"
#include "content/sound/SoundTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/audio/SoundGroups.h"
#include "game/display/FrameRateManager.h"
#include "game/flow/VideoPlayingWhileEnabled.h"
#include "game/ui/video/PlayVideoOnEnable.h"
#include "game/ui/video/ResetVideoOnDisable.h"
#include "game/ui/video/UIRawImageVideoTexture.h"

namespace {

// The bars beside a film on a screen that is not 16:9: the stage's own, so the picture keeps its
// frame as a film starts, and the count over the film's edge on a phone held upright stays
// readable (dark bars hid it).
constexpr std::uint32_t kBarColor = stage_art::kBarsColor;
// Under the screens' canvas (its order is 0, and it is enabled first): the in-game screen's
// pause button and the pause menu stay on top of a film.
constexpr int kFilmCanvasOrder = -1;

engine::ui::RectTransform& fillParent(engine::Node& node) {
  auto& rect = engine::ui::RectTransform::require(node);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {};
  return rect;
}

}  // namespace

engine::VideoPlayer& attachFilmPlayer(engine::World& world, engine::Node& filmNode, const char* script) {
  auto* player = filmNode.getComponent<engine::VideoPlayer>();
  if (!player) player = &filmNode.addComponent<engine::VideoPlayer>();
  player->film = FilmLibrary::of(world).load(script);
  auto* track = filmNode.getComponent<engine::AudioSource>();
  if (!track) track = &filmNode.addComponent<engine::AudioSource>();
  track->outputAudioMixerGroup = SoundTemplate::mixer(world).findGroup(SoundGroups::kFilm);
  player->audioOutput = track;
  // A film's motion is judged frame by frame: paced devices show it at their full rate.
  if (!filmNode.getComponent<SmoothFramerateObject>()) filmNode.addComponent<SmoothFramerateObject>();
  return *player;
}

engine::Node& attachFilm(engine::World& world, engine::Node& filmNode, const char* script) {
  attachFilmPlayer(world, filmNode, script);
  filmNode.addComponent<PlayVideoOnEnable>();
  filmNode.addComponent<ResetVideoOnDisable>();
  filmNode.addComponent<VideoPlayingWhileEnabled>();

  engine::Node& canvas = world.createNode(filmNode.name() + "_canvas", &filmNode, filmNode.scene());
  fillParent(canvas);
  canvas.addComponent<engine::ui::Canvas>().sortOrder = kFilmCanvasOrder;
  showFilmPicture(world, filmNode, canvas);
  return canvas;
}

engine::Node& showFilmPicture(engine::World& world, engine::Node& filmNode, engine::Node& canvas) {
  auto& bars = canvas.addComponent<engine::ui::Image>();
  bars.color = engine::render::Color::hex(kBarColor);
  bars.raycastTarget = false;

  const auto* player = filmNode.getComponent<engine::VideoPlayer>();
  engine::Node& picture = world.createNode(filmNode.name() + "_picture", &canvas, filmNode.scene());
  fillParent(picture);
  auto& fitter = picture.addComponent<engine::ui::AspectRatioFitter>();
  fitter.aspectMode = engine::ui::AspectMode::FitInParent;
  fitter.aspectRatio = static_cast<float>(player->film->width) / static_cast<float>(player->film->height);
  picture.addComponent<engine::ui::RawImage>().raycastTarget = false;

  filmNode.addComponent<UIRawImageVideoTexture>().imageObj = &picture;
  return picture;
}
