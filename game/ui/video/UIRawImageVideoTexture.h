#pragma once
// Shows a film on a raw image: the player's current picture once the film is prepared, the
// placeholder until then; the image is switched off while there is neither. It sits on the
// node that carries the video player; the image is on imageObj (its own node by default).
// The picture is made when the image is drawn, so frames nobody sees cost nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Image.h"
#include "engine/scene/FilmPicture.h"
#include "engine/ui/RawImageSource.h"

namespace engine::ui {
class RawImage;
}

class UIRawImageVideoTexture : public engine::Component, public engine::ui::RawImageSource {
  CP_COMPONENT(UIRawImageVideoTexture)

 public:
  std::shared_ptr<const engine::render::Image> placeholderTexture;
  engine::Ref<engine::Node> imageObj;

  void awake() override;
  void onEnable() override { update(); }
  void update() override;
  void onDestroy() override;

  const engine::render::Image* picture() override;

 private:
  engine::ui::RawImage* image() const;
  bool filmShows() const;
  engine::FilmPicture picture_;
};
