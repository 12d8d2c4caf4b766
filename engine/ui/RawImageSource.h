#pragma once

namespace engine::render {
class Image;
}

namespace engine::ui {

// Makes a raw image's picture when the image is drawn rather than every frame: a film's frame
// is drawn only when someone looks at it (a headless run without screenshots never does).
class RawImageSource {
 public:
  virtual ~RawImageSource() = default;
  // The picture to show now; null for none.
  virtual const render::Image* picture() = 0;
};

}  // namespace engine::ui
