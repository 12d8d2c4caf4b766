#pragma once

namespace engine {

// The canvas's backing size in pixels for its size on the page in CSS pixels and the
// device's pixel ratio. The picture is drawn by the CPU, which pays for every pixel: past
// `pixelBudget` the backing keeps the page's shape at fewer pixels and the browser scales it
// up smoothly (the art is vectors, so nothing needs sharp pixel edges). Never below 1 x 1.
struct CanvasSize {
  // About 1600 x 900: a phone at ratio 2.6 would otherwise ask for 2.5 million pixels.
  static constexpr double kDefaultPixelBudget = 1600.0 * 900.0;

  int width = 1;
  int height = 1;

  static CanvasSize forPage(double cssWidth, double cssHeight, double devicePixelRatio,
                            double pixelBudget = kDefaultPixelBudget);
  friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

}  // namespace engine
