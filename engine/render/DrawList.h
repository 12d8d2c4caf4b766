#pragma once
#include <span>
#include <vector>

#include "engine/render/ContourBuffer.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/Rect.h"
#include "engine/render/StrokeOutliner.h"

// The record of one frame's drawing, in painter's order: shapes, strokes, images and glyph
// runs, each with its paint and opacity, under a stack of transforms, clip rectangles and
// opacities. Sprites, puppets, cameras and widgets draw into a DrawList; the Rasterizer turns
// it into pixels. Coordinates are pixels, y down, mapped by the current transform.
//
// Shapes are flattened into device-space polygons as they are recorded, so a Path or point
// array may be reused right after the call. Images and fonts are referenced, not copied: they
// must outlive the rasterization of the list. clear() keeps every buffer's capacity, so a list
// reused frame after frame stops allocating once it has seen its busiest frame.
//
// Unbalanced pops are ignored (the base transform, clip and opacity always remain).
namespace engine::render {

class Image;

class DrawList {
 public:
  DrawList();
  void clear();

  // Transform stack. pushTransform multiplies the current transform by a local one (applied
  // first to the coordinates drawn after it); translate, rotate and scale change the top.
  void pushTransform(const Transform2D& local = {});
  void popTransform();
  void translate(float x, float y);
  void rotate(float radians);
  void scale(float sx, float sy);
  const Transform2D& transform() const { return transforms_.back(); }

  // Clip stack: the rectangle is mapped by the current transform, its bounding box is snapped
  // to whole pixels and intersected with the clip below it.
  void pushClipRect(const Rect& rect);
  void popClipRect();

  // Opacity stack: multiplies the alpha of everything drawn until the matching pop.
  void pushOpacity(float opacity);
  void popOpacity();

  void fillPath(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
  void fillPolygon(std::span<const Point> points, const Paint& paint, FillRule rule = FillRule::NonZero);
  void fillRect(const Rect& rect, const Paint& paint);
  void fillRoundedRect(const Rect& rect, float radius, const Paint& paint);
  void fillEllipse(Point centre, float radiusX, float radiusY, const Paint& paint);
  void fillCircle(Point centre, float radius, const Paint& paint);
  // Round joins and round caps; the width is scaled by the transform's area scale.
  void strokePolyline(std::span<const Point> points, float width, const Paint& paint, bool closed = false);
  void strokePath(const Path& path, float width, const Paint& paint);
  void drawImage(const Image& image, const Rect& dest);
  // imageToLocal maps texel coordinates (0..width, 0..height) into local coordinates.
  void drawImage(const Image& image, const Transform2D& imageToLocal);
  // A run of glyphs as text layout placed them (see TextRenderer).
  void drawGlyphs(std::span<const PlacedGlyph> glyphs, float size, Color color);

  // What the rasterizer reads.
  std::span<const DrawCommand> commands() const { return commands_; }
  const ContourBuffer& contours() const { return contours_; }
  std::span<const GradientStop> stops() const { return stops_; }
  std::span<const PlacedGlyph> glyphs() const { return glyphs_; }

 private:
  // Adds the path's subpaths to out, in device pixels; closedFlags receives one entry per
  // subpath when given (strokes need to know which subpaths were closed).
  void flattenPath(const Path& path, ContourBuffer& out, std::vector<bool>* closedFlags) const;
  void addStroke(std::span<const Point> devicePoints, bool closed, float width);
  void finishShape(std::uint32_t firstContour, const PaintRecord& paint, FillRule rule);
  PaintRecord resolve(const Paint& paint);

  std::vector<DrawCommand> commands_;
  ContourBuffer contours_;
  std::vector<GradientStop> stops_;
  std::vector<PlacedGlyph> glyphs_;
  std::vector<Transform2D> transforms_;
  std::vector<PixelRect> clips_;
  std::vector<float> opacities_;
  // Scratch for strokes, kept to avoid allocating per call.
  ContourBuffer strokeScratch_;
  std::vector<bool> strokeClosed_;
  std::vector<Point> strokePoints_;
  StrokeOutliner outliner_;
};

}  // namespace engine::render
