#pragma once
#include <string>

#include "engine/render/Framebuffer.h"

// Saves a framebuffer as an 8-bit RGBA PNG with straight alpha (headless screenshots, test
// references). False when the file cannot be written.
namespace engine::render {

bool writePng(const Framebuffer& frame, const std::string& path);

}  // namespace engine::render
