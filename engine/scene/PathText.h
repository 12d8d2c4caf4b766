#pragma once
#include <string>
#include <string_view>

#include "engine/render/Path.h"

namespace engine {

// Reads an outline written the way vector drawing tools write one, absolute commands only:
// "M x y" starts a subpath, "L x y" draws a line, "Q cx cy x y" a quadratic curve,
// "C c1x c1y c2x c2y x y" a cubic curve, "Z" closes. Numbers may be separated by spaces or
// commas. False, with the problem, when the text is not such an outline.
bool parsePathText(std::string_view text, render::Path& out, std::string& problem);

}  // namespace engine
