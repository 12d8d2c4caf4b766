#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Point.h"

// Helpers shared by the renderer's tests: rendering a list into a fresh framebuffer, exact
// reference areas, and PNG files read back.
namespace engine::render::test {

Framebuffer render(const DrawList& list, int width, int height, Color background = {0, 0, 0, 0});

// Coverage of a pixel as a fraction 0..1, from its alpha.
float coverageAt(const Framebuffer& frame, int x, int y);
float totalCoverage(const Framebuffer& frame);

// Exact area of the part of a simple polygon inside pixel (x, y) (clipped, then the shoelace).
float pixelArea(const std::vector<Point>& polygon, int x, int y);

struct PngImage {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;  // straight alpha
  bool ok() const { return width > 0; }
};
PngImage readPng(const std::string& path);

std::string fontsDir();

}  // namespace engine::render::test
