#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/ui/RawImageSource.h"

namespace engine::ui {

void RawImage::draw(const GraphicDrawContext& ctx) {
  const render::Color c = displayColor();
  const float alpha = c.a * ctx.alpha;
  if (alpha <= 0 || ctx.size.x <= 0 || ctx.size.y <= 0) return;
  const render::Rect box{0, 0, ctx.size.x, ctx.size.y};
  const render::Image* texture = source ? source->picture() : this->texture;
  if (!texture || texture->width() <= 0 || texture->height() <= 0 || uvRect.width == 0 ||
      uvRect.height == 0) {
    ctx.list.fillRect(box, c.withAlpha(alpha));
    return;
  }
  // Texel (tx, ty), rows from the top, lies at u = tx / W and v = 1 - ty / H; the uv rectangle
  // spans the box with v growing upward, so the box's y (down) is (1 - (v - v0) / vh) * height.
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  const float sx = box.width / (uvRect.width * w);
  const float sy = box.height / (uvRect.height * h);
  const render::Transform2D texelToBox{sx, 0, 0, sy, -uvRect.x * w * sx,
                                       box.height - (1 - uvRect.y) / uvRect.height * box.height};
  ctx.list.pushClipRect(box);
  ctx.list.pushOpacity(alpha);
  ctx.list.drawImage(*texture, texelToBox);
  ctx.list.popOpacity();
  ctx.list.popClipRect();
}

}  // namespace engine::ui
