/*
 * Copies the premultiplied pixels to straight alpha, leaving the frame untouched, and has
 * stb_image_write encode the copy.
 */
#include "engine/render/WritePng.h"

#include <stb_image_write.h>

#include <vector>

namespace engine::render {

bool writePng(const Framebuffer& frame, const std::string& path) {
  // An empty frame fails before any file is opened.
  if (frame.width() <= 0 || frame.height() <= 0) return false;
  std::vector<Rgba8> straight(frame.pixels().size());
  for (std::size_t i = 0; i < straight.size(); ++i) straight[i] = pixel::unpremultiply(frame.pixels()[i]);
  return stbi_write_png(path.c_str(), frame.width(), frame.height(), 4, straight.data(), frame.width() * 4) !=
         0;
}

}  // namespace engine::render
