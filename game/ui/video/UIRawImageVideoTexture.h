#pragma once
// Shows a film on a raw image: the player's current picture once the film is prepared, the
// placeholder until then; the image is switched off while there is neither. It sits on the
// node that carries the video player; the image is on imageObj (its own node by default).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Image.h"
#include "engine/scene/FilmPicture.h"

class UIRawImageVideoTexture : public engine::Component {
  CP_COMPONENT(UIRawImageVideoTexture)

 public:
  std::shared_ptr<const engine::render::Image> placeholderTexture;
  engine::Ref<engine::Node> imageObj;

  void awake() override;
  void onEnable() override { update(); }
  void update() override;

 private:
  engine::FilmPicture picture_;
};
