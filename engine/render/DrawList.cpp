/*
 * Records drawing calls as device-space DrawCommands that hold indices into shared contour, stop
 * and glyph buffers. Fills, strokes and images note the contour count, append their contours and
 * pass that count to finishShape, which turns everything added since into one Fill command or
 * none. Glyph runs skip the contours: their pens stay in local units and the command carries the
 * transform. The tops of the transform, clip and opacity stacks are read at the time of the call,
 * so later pushes and pops leave recorded commands unchanged.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Flatten.h"
#include "engine/render/Image.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Far beyond any framebuffer, small enough that float to int conversions stay defined.
constexpr int kUnbounded = 1 << 24;
constexpr PixelRect kNoClip{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};

int clampToInt(float v) { return int(std::clamp(v, -float(kUnbounded), float(kUnbounded))); }

// The device-space bounding box of a local rectangle, as x0, y0, x1, y1.
std::array<float, 4> deviceBounds(const Transform2D& m, const Rect& rect) {
  // Under rotation any corner can be the outermost one, so all four are mapped.
  const Point corners[4] = {m.apply({rect.x, rect.y}), m.apply({rect.right(), rect.y}),
                            m.apply({rect.x, rect.bottom()}), m.apply({rect.right(), rect.bottom()})};
  std::array<float, 4> b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners) {
    b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y);
    b[2] = std::max(b[2], p.x), b[3] = std::max(b[3], p.y);
  }
  return b;
}

}  // namespace

// Fills the three stacks with their base entries; without them the first back() would read an
// empty vector.
DrawList::DrawList() { clear(); }

// Commands index into the other buffers, so all are emptied together.
void DrawList::clear() {
  commands_.clear();
  contours_.clear();
  stops_.clear();
  glyphs_.clear();
  transforms_.assign(1, Transform2D{});
  clips_.assign(1, kNoClip);
  opacities_.assign(1, 1.0f);
}

// With a current translation of (10, 0), pushing a scaling by 2 maps (1, 1) to (12, 2): scaled
// first, then moved.
void DrawList::pushTransform(const Transform2D& local) { transforms_.push_back(transform() * local); }

void DrawList::popTransform() {
  if (transforms_.size() > 1) transforms_.pop_back();
}

// Moves along the current axes: under a scaling by 2, translate(5, 0) shifts later drawing by 10
// device pixels. On the base transform this lasts until clear().
void DrawList::translate(float x, float y) {
  transforms_.back() = transform() * Transform2D::translation(x, y);
}

void DrawList::rotate(float radians) { transforms_.back() = transform() * Transform2D::rotation(radians); }

void DrawList::scale(float sx, float sy) { transforms_.back() = transform() * Transform2D::scaling(sx, sy); }

void DrawList::pushClipRect(const Rect& rect) {
  const auto [x0, y0, x1, y1] = deviceBounds(transform(), rect);
  // Rounding to nearest lets two clips that share an edge meet without gap or overlap; 10.4 to
  // 20.6 becomes 10 to 21.
  PixelRect snapped{clampToInt(std::round(x0)), clampToInt(std::round(y0)), clampToInt(std::round(x1)),
                    clampToInt(std::round(y1))};
  if (!(x0 <= x1 && y0 <= y1)) snapped = {};  // NaN or negative size: clips everything
  // The entry is pushed even when empty, so the matching pop removes this one and not an outer
  // clip. It is stored in device pixels, so later transform changes don't move it.
  clips_.push_back(snapped.intersect(clips_.back()));
}

void DrawList::popClipRect() {
  if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::pushOpacity(float opacity) {
  // A non-finite opacity counts as 0. Stored values are products and stay in 0..1: 0.5 inside 0.5
  // gives 0.25.
  opacities_.push_back(opacities_.back() * std::clamp(std::isfinite(opacity) ? opacity : 0.0f, 0.0f, 1.0f));
}

void DrawList::popOpacity() {
  if (opacities_.size() > 1) opacities_.pop_back();
}

// Replays the verbs while pi walks the point array: one point for Move and Line, two for Quad,
// three for Cubic, none for Close. Control points are mapped before flattening, so the tolerance
// applies in device pixels. Only Move opens a contour, so each subpath has to start with one.
void DrawList::flattenPath(const Path& path, ContourBuffer& out, std::vector<bool>* closedFlags) const {
  const Transform2D& m = transform();
  const auto& pts = path.points();
  std::size_t pi = 0;
  bool open = false;
  bool closed = false;
  Point current{};
  auto finish = [&] {
    if (!open) return;
    const auto before = out.contourCount();
    out.end();
    // end() may leave no contour behind; adding a flag only when the count grew keeps
    // closedFlags[i] paired with contour i, which strokePath relies on.
    if (closedFlags && out.contourCount() > before) closedFlags->push_back(closed);
    open = false;
  };
  for (Path::Verb verb : path.verbs()) {
    switch (verb) {
      case Path::Verb::Move:
        finish();
        out.begin();
        open = true;
        closed = false;
        current = m.apply(pts[pi++]);
        out.add(current);
        break;
      case Path::Verb::Line:
        current = m.apply(pts[pi++]);
        out.add(current);
        break;
      case Path::Verb::Quad: {
        const Point c = m.apply(pts[pi]), p = m.apply(pts[pi + 1]);
        pi += 2;
        // The flatteners emit points after the curve's start, so current must already be in out.
        flatten::quad(out, current, c, p);
        current = p;
        break;
      }
      case Path::Verb::Cubic: {
        const Point c1 = m.apply(pts[pi]), c2 = m.apply(pts[pi + 1]), p = m.apply(pts[pi + 2]);
        pi += 3;
        flatten::cubic(out, current, c1, c2, p);
        current = p;
        break;
      }
      case Path::Verb::Close:
        // The flag alone records the closing; no copy of the start point is added.
        closed = true;
        finish();
        break;
    }
  }
  // A last subpath without a Close still has to be ended.
  finish();
}

PaintRecord DrawList::resolve(const Paint& paint) {
  PaintRecord record;
  record.opacity = opacities_.back();
  if (!paint.isGradient()) {
    record.color = paint.stops.empty() ? paint.color : paint.stops[0].color;
    record.color.a *= record.opacity;
    return record;
  }
  const Point dir = paint.end - paint.start;
  const float len2 = dir.x * dir.x + dir.y * dir.y;
  const Transform2D inv = transform().inverse();
  // The negated test also catches a NaN length.
  if (!(len2 > 0) || inv.determinant() == 0) {  // no axis: the far end's colour everywhere
    record.color = paint.stops.back().color;
    record.color.a *= record.opacity;
    return record;
  }
  record.kind = PaintKind::LinearGradient;
  // Projects the local point inv * (x, y) onto the gradient axis and expands it into device terms.
  // For start (10, 0), end (30, 0) and a scaling by 2, gx = 0.5 * 20 / 400 = 0.025 and g0 = -10 *
  // 20 / 400 = -0.5, so device x 20 gives t = 0 and x 60 gives t = 1.
  record.gx = (inv.a * dir.x + inv.b * dir.y) / len2;
  record.gy = (inv.c * dir.x + inv.d * dir.y) / len2;
  record.g0 = ((inv.e - paint.start.x) * dir.x + (inv.f - paint.start.y) * dir.y) / len2;
  record.firstStop = std::uint32_t(stops_.size());
  record.stopCount = std::uint32_t(paint.stops.size());
  // Offsets out of order or out of range are made monotonic instead of rejected.
  float last = 0;
  for (const GradientStop& s : paint.stops) {
    // Offsets 0.2, 0.8, 0.5, 1.5 become 0.2, 0.8, 0.8, 1; a non-finite one repeats its
    // predecessor. Opacity isn't folded into the stop colours but stays in record.opacity.
    last = std::clamp(std::max(last, std::isfinite(s.offset) ? s.offset : last), 0.0f, 1.0f);
    stops_.push_back({last, s.color});
  }
  return record;
}

// Bounds the contours from firstContour on and records them as one command. When it returns early,
// their points stay in the buffer, unreferenced, until clear().
void DrawList::finishShape(std::uint32_t firstContour, const PaintRecord& paint, FillRule rule) {
  const std::uint32_t count = contours_.contourCount() - firstContour;
  if (count == 0) return;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  const Contour& firstC = contours_.contour(firstContour);
  const Contour& lastC = contours_.contour(firstContour + count - 1);
  const auto& all = contours_.allPoints();
  // The contours lie back to back in the point buffer, so one scan from the first one's start to
  // the last one's end covers them.
  for (std::uint32_t i = firstC.first; i < lastC.first + lastC.count; ++i) {
    const Point p = all[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // broken geometry draws nothing
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Rounded outwards to keep partly covered pixels: 2.3 to 5.1 becomes 2 to 6.
  const PixelRect bounds{clampToInt(std::floor(x0)), clampToInt(std::floor(y0)), clampToInt(std::ceil(x1)),
                         clampToInt(std::ceil(y1))};
  const PixelRect clip = bounds.intersect(clips_.back());
  // The alpha test is limited to Solid because gradients and images don't set paint.color.
  if (clip.empty() || (paint.kind == PaintKind::Solid && paint.color.a <= 0)) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Fill;
  cmd.rule = rule;
  cmd.first = firstContour;
  cmd.count = count;
  cmd.clip = clip;
  cmd.paint = paint;
  commands_.push_back(cmd);
}

void DrawList::fillPath(const Path& path, const Paint& paint, FillRule rule) {
  const auto first = contours_.contourCount();
  flattenPath(path, contours_, nullptr);
  finishShape(first, resolve(paint), rule);
}

void DrawList::fillPolygon(std::span<const Point> points, const Paint& paint, FillRule rule) {
  const auto first = contours_.contourCount();
  const Transform2D& m = transform();
  contours_.begin();
  for (const Point& p : points) contours_.add(m.apply(p));
  contours_.end();
  finishShape(first, resolve(paint), rule);
}

void DrawList::fillRect(const Rect& r, const Paint& paint) {
  const Point corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
  fillPolygon(corners, paint);
}

void DrawList::fillRoundedRect(const Rect& r, float radius, const Paint& paint) {
  // At most half the shorter side, so opposite corners can't overlap: a 40 by 10 rectangle with
  // radius 20 gets 5. A NaN or negative radius ends up as a plain rectangle below.
  const float rad = std::clamp(radius, 0.0f, 0.5f * std::min(std::fabs(r.width), std::fabs(r.height)));
  if (!(rad > 0)) {
    fillRect(r, paint);
    return;
  }
  const auto first = contours_.contourCount();
  const Transform2D& m = transform();
  const float l = r.x + rad, t = r.y + rad, rr = r.right() - rad, b = r.bottom() - rad;
  contours_.begin();
  // With y down, -kPi / 2 points up, so the quarter arcs run clockwise on screen from the top
  // right corner. Each ends exactly on its tangent point, and the joins between successive arcs
  // form the straight sides.
  flatten::arc(contours_, m, {rr, t}, rad, rad, -kPi / 2, kPi / 2);
  flatten::arc(contours_, m, {rr, b}, rad, rad, 0, kPi / 2);
  flatten::arc(contours_, m, {l, b}, rad, rad, kPi / 2, kPi / 2);
  flatten::arc(contours_, m, {l, t}, rad, rad, kPi, kPi / 2);
  contours_.end();
  finishShape(first, resolve(paint), FillRule::NonZero);
}

void DrawList::fillEllipse(Point centre, float radiusX, float radiusY, const Paint& paint) {
  const auto first = contours_.contourCount();
  contours_.begin();
  // For a full turn arc() leaves out the repeated start point.
  flatten::arc(contours_, transform(), centre, radiusX, radiusY, 0, 2 * kPi);
  contours_.end();
  finishShape(first, resolve(paint), FillRule::NonZero);
}

void DrawList::fillCircle(Point centre, float radius, const Paint& paint) {
  fillEllipse(centre, radius, radius, paint);
}

void DrawList::addStroke(std::span<const Point> devicePoints, bool closed, float width) {
  // The points are already in device pixels, so the local width has to be scaled separately: width
  // 2 under a scaling by 3 gives a half width of 3.
  outliner_.outline(devicePoints, closed, 0.5f * width * transform().uniformScale(), contours_);
}

void DrawList::strokePolyline(std::span<const Point> points, float width, const Paint& paint, bool closed) {
  const auto first = contours_.contourCount();
  const Transform2D& m = transform();
  strokePoints_.clear();
  for (const Point& p : points) {
    const Point d = m.apply(p);
    // Compared after mapping, so points that differ locally but coincide on the device are merged
    // too.
    if (strokePoints_.empty() || !(strokePoints_.back() == d)) strokePoints_.push_back(d);
  }
  addStroke(strokePoints_, closed, width);
  finishShape(first, resolve(paint), FillRule::NonZero);
}

void DrawList::strokePath(const Path& path, float width, const Paint& paint) {
  const auto first = contours_.contourCount();
  strokeScratch_.clear();
  strokeClosed_.clear();
  // Flattened into a scratch buffer because the outliner reads these points while appending to
  // contours_, whose growth could move them.
  flattenPath(path, strokeScratch_, &strokeClosed_);
  for (std::uint32_t i = 0; i < strokeScratch_.contourCount(); ++i) {
    addStroke(strokeScratch_.points(strokeScratch_.contour(i)), strokeClosed_[i], width);
  }
  // All subpaths share one command, and NonZero keeps outlines that overlap with the same winding
  // filled where EvenOdd would cut holes.
  finishShape(first, resolve(paint), FillRule::NonZero);
}

void DrawList::drawImage(const Image& image, const Rect& dest) {
  if (image.width() <= 0 || image.height() <= 0) return;
  // A 32 by 16 image in a 64 by 64 dest at (10, 20) is scaled by 2 and 4, so texel corner (32, 16)
  // lands at (74, 84).
  drawImage(image,
            Transform2D::translation(dest.x, dest.y) *
                Transform2D::scaling(dest.width / float(image.width()), dest.height / float(image.height())));
}

void DrawList::drawImage(const Image& image, const Transform2D& imageToLocal) {
  if (image.width() <= 0 || image.height() <= 0) return;
  const Transform2D m = transform() * imageToLocal;
  // A flattened image covers no area, and its transform has no inverse for looking up texels.
  if (m.determinant() == 0) return;
  PaintRecord paint;
  paint.kind = PaintKind::Image;
  paint.opacity = opacities_.back();
  paint.image = &image;
  paint.deviceToImage = m.inverse();
  const float w = float(image.width()), h = float(image.height());
  const auto first = contours_.contourCount();
  contours_.begin();
  for (Point p : {Point{0, 0}, Point{w, 0}, Point{w, h}, Point{0, h}}) contours_.add(m.apply(p));
  contours_.end();
  finishShape(first, paint, FillRule::NonZero);
}

void DrawList::drawGlyphs(std::span<const PlacedGlyph> glyphs, float size, Color color) {
  color.a *= opacities_.back();
  if (glyphs.empty() || !(size > 0) || !(color.a > 0) || clips_.back().empty()) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Glyphs;
  cmd.first = std::uint32_t(glyphs_.size());
  cmd.count = std::uint32_t(glyphs.size());
  // Glyph bitmaps stay within a few ems of their pens (this bounds which parts of the frame
  // the run can touch, so the rasterizer can skip it elsewhere).
  Point lo = glyphs[0].pen, hi = lo;
  for (const PlacedGlyph& g : glyphs) {
    lo = {std::min(lo.x, g.pen.x), std::min(lo.y, g.pen.y)};
    hi = {std::max(hi.x, g.pen.x), std::max(hi.y, g.pen.y)};
  }
  // Reaches one size left, two above, two right and one below the pens: at size 10, a lone pen at
  // (100, 50) gives x 90 to 120 and y 30 to 60.
  const auto [x0, y0, x1, y1] = deviceBounds(
      transform(), {lo.x - size, lo.y - 2 * size, hi.x - lo.x + 3 * size, hi.y - lo.y + 3 * size});
  if (!(x0 <= x1 && y0 <= y1)) return;
  const PixelRect reach{clampToInt(std::floor(x0)) - 1, clampToInt(std::floor(y0)) - 1,
                        clampToInt(std::ceil(x1)) + 1, clampToInt(std::ceil(y1)) + 1};
  cmd.clip = clips_.back().intersect(reach);
  if (cmd.clip.empty()) return;
  cmd.paint.color = color;
  // Already multiplied into color.a, as for Solid paints.
  cmd.paint.opacity = opacities_.back();
  cmd.fontSize = size;
  cmd.transform = transform();
  // Appended only after the last early return, so cmd.first still matches. The span must not view
  // this list's own glyphs(), since insert may reallocate them.
  glyphs_.insert(glyphs_.end(), glyphs.begin(), glyphs.end());
  commands_.push_back(cmd);
}

}  // namespace engine::render
