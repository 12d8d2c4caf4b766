/*
 * Registers itself each frame as the raw image's picture source and decides whether that image is
 * enabled. The picture itself is pulled later through picture(), which prefers the film and falls
 * back to the placeholder.
 */
#include "game/ui/video/UIRawImageVideoTexture.h"

#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

void UIRawImageVideoTexture::awake() {
  if (!imageObj) imageObj = &node();
}

engine::ui::RawImage* UIRawImageVideoTexture::image() const {
  engine::Node* target = imageObj.get();
  return target ? target->getComponent<engine::ui::RawImage>() : nullptr;
}

bool UIRawImageVideoTexture::filmShows() const {
  const auto* player = node().getComponent<engine::VideoPlayer>();
  // A prepared player can still have no current frame, shown by a negative index; the placeholder
  // stays up until then.
  return player && player->isPrepared() && player->frame() >= 0;
}

void UIRawImageVideoTexture::update() {
  engine::ui::RawImage* raw = image();
  if (!raw) return;
  raw->source = this;
  raw->setEnabled(filmShows() || placeholderTexture);
}

const engine::render::Image* UIRawImageVideoTexture::picture() {
  auto* player = node().getComponent<engine::VideoPlayer>();
  // If the film shows but no picture comes back, control falls through to the placeholder, which
  // may itself be null.
  if (player && filmShows())
    if (const engine::render::Image* frame = picture_.update(*player)) return frame;
  return placeholderTexture.get();
}

void UIRawImageVideoTexture::onDestroy() {
  // Clears the link so the image does not keep a pointer to a destroyed source, but leaves it
  // alone if another source has taken over.
  if (engine::ui::RawImage* raw = image(); raw && raw->source == this) raw->source = nullptr;
}
