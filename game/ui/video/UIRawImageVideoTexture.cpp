#include "game/ui/video/UIRawImageVideoTexture.h"

#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

void UIRawImageVideoTexture::awake() {
  if (!imageObj) imageObj = &node();
}

void UIRawImageVideoTexture::update() {
  engine::Node* target = imageObj.get();
  auto* image = target ? target->getComponent<engine::ui::RawImage>() : nullptr;
  if (!image) return;
  const engine::render::Image* texture = nullptr;
  auto* player = node().getComponent<engine::VideoPlayer>();
  if (player && player->isPrepared() && player->frame() >= 0) texture = picture_.update(*player);
  if (!texture) texture = placeholderTexture.get();
  image->texture = texture;
  image->setEnabled(texture != nullptr);
}
