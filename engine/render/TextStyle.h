#pragma once
#include "engine/render/Color.h"

// How TextRenderer sets a piece of text, and what it measures.
namespace engine::render {

enum class HorizontalAlign : unsigned char { Left, Center, Right };
enum class VerticalAlign : unsigned char { Top, Middle, Bottom };

struct TextStyle {
  float size = 16;                     // em size in pixels
  Color color = Color::hex(0x3B3330);  // the dark warm grey of the game's text
  HorizontalAlign align = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  float lineHeight = 1.25f;  // distance between baselines, in multiples of size
  bool wrap = true;          // break lines to fit the box's width
};

struct TextMetrics {
  float width = 0;   // of the widest line
  float height = 0;  // lines * size * lineHeight
  int lines = 0;
  bool brokeWord = false;  // some word was wider than the line and had to be split
};

}  // namespace engine::render
