/*
 * Draws the image by the cheapest route its fill allows: a custom shape under a clip, a plain or
 * rounded rectangle when full, otherwise a polygon from ImageFill.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace engine::ui {

void Image::draw(const GraphicDrawContext& ctx) {
  render::Color c = displayColor();
  c.a *= ctx.alpha;
  if (c.a <= 0 || fill.amount <= 0 || ctx.size.x <= 0 || ctx.size.y <= 0) return;
  const render::Rect box{0, 0, ctx.size.x, ctx.size.y};
  const bool partial = fill.amount < 1;
  if (shape) {
    // A custom shape can only be cut along an axis; radial fills show it whole.
    bool clipped = false;
    if (partial && fill.method != FillMethod::Radial360) {
      render::Rect keep = box;
      const bool fromFar = fill.origin == 1;
      if (fill.method == FillMethod::Horizontal) {
        keep.width = box.width * fill.amount;
        // Width 200 filled to 0.25 from the right keeps 50 units starting at x = 150.
        if (fromFar) keep.x = box.width - keep.width;
      } else {
        keep.height = box.height * fill.amount;
        if (!fromFar) keep.y = box.height - keep.height;  // from the bottom, y down
      }
      // The clip must be popped after the shape is drawn, or it would also cut what is drawn next.
      ctx.list.pushClipRect(keep);
      clipped = true;
    }
    shape(ctx.list, box, c);
    if (clipped) ctx.list.popClipRect();
    return;
  }
  if (!partial) {
    if (cornerRadius > 0)
      ctx.list.fillRoundedRect(box, cornerRadius, c);
    else
      ctx.list.fillRect(box, c);
    return;
  }
  fill.outline(box.width, box.height, cornerRadius, polygon_);
  // Fewer than three points enclose no area, as when a radial fill is empty.
  if (polygon_.points().size() >= 3) ctx.list.fillPolygon(polygon_.points(), c);
}

}  // namespace engine::ui
