#include "engine/host/webcore/CanvasSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasSize CanvasSize::forPage(double cssWidth, double cssHeight, double devicePixelRatio, double pixelBudget) {
  // A page being laid out (or a browser reporting nonsense) may give zero or NaN.
  const auto sane = [](double v, double fallback) { return std::isfinite(v) && v > 0 ? v : fallback; };
  cssWidth = sane(cssWidth, 1);
  cssHeight = sane(cssHeight, 1);
  double scale = sane(devicePixelRatio, 1);
  const double pixels = cssWidth * cssHeight * scale * scale;
  if (pixels > pixelBudget) scale *= std::sqrt(pixelBudget / pixels);
  return {std::max(1, static_cast<int>(std::lround(cssWidth * scale))),
          std::max(1, static_cast<int>(std::lround(cssHeight * scale)))};
}

}  // namespace engine
