#include "engine/render/Path.h"

namespace engine::render {

// A curve or line with no moveTo before it starts at the origin, as in other vector APIs.
void Path::ensureStarted() {
  if (!open_) moveTo(points_.empty() ? Point{} : points_.back());
}

Path& Path::moveTo(Point p) {
  verbs_.push_back(Verb::Move);
  points_.push_back(p);
  open_ = true;
  return *this;
}

Path& Path::lineTo(Point p) {
  ensureStarted();
  verbs_.push_back(Verb::Line);
  points_.push_back(p);
  return *this;
}

Path& Path::quadTo(Point control, Point p) {
  ensureStarted();
  verbs_.push_back(Verb::Quad);
  points_.push_back(control);
  points_.push_back(p);
  return *this;
}

Path& Path::cubicTo(Point control1, Point control2, Point p) {
  ensureStarted();
  verbs_.push_back(Verb::Cubic);
  points_.push_back(control1);
  points_.push_back(control2);
  points_.push_back(p);
  return *this;
}

Path& Path::close() {
  if (open_) verbs_.push_back(Verb::Close);
  open_ = false;
  return *this;
}

void Path::clear() {
  verbs_.clear();
  points_.clear();
  open_ = false;
}

}  // namespace engine::render
