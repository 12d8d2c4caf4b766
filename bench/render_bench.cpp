// One busy 1280x720 frame, drawn by the engine's rasterizer and, from the same scene
// description, by Cairo's image surface, so the two can be compared in one run:
// about 300 shapes of mixed sizes (polygons, circles, ellipses, rounded rects, strokes, some
// with linear gradients) over a gradient background, and 50 lines of text. Cairo draws its
// text with cairo_show_text and the toy font API ("DejaVu Sans"); ours uses TextRenderer with
// DejaVu Sans and VL Gothic. Heap allocations per frame are reported as a counter; ours must be
// 0 once warm. Set CRUNCHPUP_BENCH_PNG_DIR to write both pictures there.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WritePng.h"

namespace {

using namespace engine::render;

// Both renderers and the scene's positions use this one size, so the two pictures cover the same
// pixels.
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kPi = 3.14159265358979f;

// One record serves all five kinds. x and y are the centre of a circle, ellipse or polygon, the
// top left corner of a rounded rect and the first point of a stroke. points is filled only for
// Polygon and Stroke, width is read only for Stroke, and color2 counts only when gradient is set.
struct Shape {
  enum class Kind { Circle, Ellipse, RoundedRect, Polygon, Stroke } kind;
  Color color, color2;
  bool gradient = false;
  float x = 0, y = 0, w = 0, h = 0, radius = 0, width = 0;
  std::vector<Point> points;
};

struct TextLine {
  std::string text;
  // y is the text's baseline, as cairo_move_to takes it; OurRenderer works out the top of its text
  // box from it.
  float x, y, size;
  Color color;
};

struct Scene {
  std::vector<Shape> shapes;
  std::vector<TextLine> lines;
};

Scene makeScene() {
  // The fixed seed gives the same scene on every run. All random values come from this one engine
  // in turn, so adding, dropping or reordering a draw changes every shape after it and makes older
  // timings incomparable.
  std::mt19937 rng(20240611);
  auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  const Color palette[] = {Color::hex(0xA86B3C), Color::hex(0xC98B55), Color::hex(0x7FD6B5),
                           Color::hex(0xE4572E), Color::hex(0xF2B705), Color::hex(0x2E86AB),
                           Color::hex(0x8E6C8A), Color::hex(0xF6D7B0)};
  auto color = [&] {
    Color c = palette[rng() % 8];
    // About one shape in three is translucent, so blending is measured as well as plain filling.
    c.a = rng() % 3 == 0 ? uniform(0.5f, 0.9f) : 1.0f;
    return c;
  };
  // Mostly small and medium shapes, a few large ones, as in a busy game screen.
  auto size = [&] {
    // The first draw picks the size class and a second the size within it: r = 0.5 gives 6 to 30,
    // r = 0.8 gives 30 to 90, and r = 0.95 gives 90 to 260.
    const float r = uniform(0, 1);
    return r < 0.6f ? uniform(6, 30) : r < 0.93f ? uniform(30, 90) : uniform(90, 260);
  };
  Scene scene;
  for (int i = 0; i < 300; ++i) {
    Shape s;
    // The cast relies on Kind having five values numbered from 0; 300 shapes make 60 of each. A
    // new kind needs a new divisor here and a case in both draw methods.
    s.kind = Shape::Kind(i % 5);
    s.color = color();
    s.color2 = color();
    // Shapes 0, 12, 24 and so on to 288 get a gradient. As 12 and 5 share no factor, these 25 fall
    // evenly on the kinds, five on each.
    s.gradient = i % 12 == 0;
    s.x = uniform(0, kWidth);
    s.y = uniform(0, kHeight);
    s.w = size();
    s.h = s.w * uniform(0.4f, 1.2f);
    s.radius = s.w * 0.5f;
    s.width = uniform(1.5f, 8.0f);
    if (s.kind == Shape::Kind::Polygon) {
      const int n = 3 + int(rng() % 6);
      for (int k = 0; k < n; ++k) {
        const float a = 2 * kPi * float(k) / float(n);
        // Corners with an odd index are pulled in towards the centre, so many polygons are
        // concave. Only those corners draw a random number.
        const float r = s.radius * (k % 2 ? uniform(0.5f, 1.0f) : 1.0f);
        s.points.push_back({s.x + r * std::cos(a), s.y + r * std::sin(a)});
      }
    } else if (s.kind == Shape::Kind::Stroke) {
      const int n = 3 + int(rng() % 6);
      Point p{s.x, s.y};
      for (int k = 0; k < n; ++k) {
        s.points.push_back(p);
        // A random walk that moves at most radius along each axis per step. The braces fix the
        // order of the two draws, x before y, which plain function arguments would not.
        p = p + Point{uniform(-1, 1), uniform(-1, 1)} * s.radius;
      }
    }
    scene.shapes.push_back(std::move(s));
  }
  const char* phrases[] = {
      "Crunch Pup does sit-ups while visitors come and go, count ",
      "The seal claps, the sheep watches, the dog keeps going: ",
      "Hold the button to rise, release to lower again. Score ",
      ("\xE8\x85\xB9\xE7\xAD\x8B\xE3\x81\x8C\xE3\x82\x93\xE3\x81\xB0\xE3\x82\x8C\xEF\xBC\x81 "
       "\xE3\x81\x84\xE3\x81\xAC\xE3\x81\xAE\xE8\x85\xB9\xE7\xAD\x8B ")};
  for (int i = 0; i < 50; ++i) {
    TextLine line;
    // The number runs from 100 to 443 in steps of 7, so no two of the 50 lines have the same text.
    line.text = std::string(phrases[i % 4]) + std::to_string(100 + i * 7);
    line.size = 12.0f + float(i % 5) * 3.0f;
    line.x = 20.0f + float(i % 2) * 640.0f;
    line.y = 14.0f + float(i / 2) * 28.0f;
    line.color = Color::hex(0x3B3330);
    scene.lines.push_back(std::move(line));
  }
  return scene;
}

// Built at the first call and kept for the whole run. That first call comes before the timed loop,
// so making the scene is never part of a frame's cost.
const Scene& scene() {
  static const Scene s = makeScene();
  return s;
}

// --- the engine's rasterizer -----------------------------------------------------------------

class OurRenderer {
 public:
  // text_ is built from fonts_, so fonts_ must stay declared before it; members are constructed in
  // the order of their declaration, not of this list.
  OurRenderer() : frame_(kWidth, kHeight), text_(fonts_) {
    std::string error;
    if (!fonts_.addDefaults(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
  }

  void draw(const Scene& s) {
    // Drawing only records into list_, and the pixels are made by the render call at the end. The
    // list, text renderer and rasterizer are members so that what they hold carries over from one
    // frame to the next.
    list_.clear();
    const GradientStop wall[] = {{0, Color::hex(0xFFF4E0)}, {1, Color::hex(0xF6D7B0)}};
    list_.fillRect({0, 0, kWidth, kHeight}, Paint::linearGradient({0, 0}, {0, kHeight}, wall));
    for (const Shape& shape : s.shapes) {
      // Declared outside the conditional expression so that the stops live as long as the paint
      // made from them.
      const GradientStop stops[] = {{0, shape.color}, {1, shape.color2}};
      const Paint paint = shape.gradient ? Paint::linearGradient({shape.x - shape.radius, shape.y},
                                                                 {shape.x + shape.radius, shape.y}, stops)
                                         : Paint(shape.color);
      switch (shape.kind) {
        case Shape::Kind::Circle:
          list_.fillCircle({shape.x, shape.y}, shape.radius, paint);
          break;
        case Shape::Kind::Ellipse:
          list_.fillEllipse({shape.x, shape.y}, shape.radius, shape.h * 0.5f, paint);
          break;
        case Shape::Kind::RoundedRect:
          list_.fillRoundedRect({shape.x, shape.y, shape.w, shape.h}, shape.w * 0.15f, paint);
          break;
        case Shape::Kind::Polygon:
          list_.fillPolygon(shape.points, paint);
          break;
        case Shape::Kind::Stroke:
          list_.strokePolyline(shape.points, shape.width, paint);
          break;
      }
    }
    for (const TextLine& line : s.lines) {
      TextStyle style;
      style.size = line.size;
      style.color = line.color;
      style.wrap = false;
      style.lineHeight = 1.0f;
      // Turns the baseline into a box top, taking the ascent as 0.8 of the size: size 15 at y = 14
      // gives a box from 2 to 17. This keeps the text level with Cairo's.
      text_.draw(list_, line.text, {line.x, line.y - line.size * 0.8f, 600, line.size}, style);
    }
    rasterizer_.render(list_, frame_);
  }
  const Framebuffer& frame() const { return frame_; }

 private:
  Framebuffer frame_;
  FontList fonts_;
  TextRenderer text_;
  DrawList list_;
  Rasterizer rasterizer_;
};

// --- Cairo, same primitives --------------------------------------------------------------------

class CairoRenderer {
 public:
  CairoRenderer() {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cr_ = cairo_create(surface_);
    wall_ = cairo_pattern_create_linear(0, 0, 0, kHeight);
    addStop(wall_, 0, Color::hex(0xFFF4E0));
    addStop(wall_, 1, Color::hex(0xF6D7B0));
    // One entry for each shape of scene(), null where the shape has a plain colour. draw() looks
    // patterns up by shape index, so it must be given this same scene.
    for (const Shape& shape : scene().shapes) {
      if (!shape.gradient) {
        gradients_.push_back(nullptr);
        continue;
      }
      cairo_pattern_t* p =
          cairo_pattern_create_linear(shape.x - shape.radius, shape.y, shape.x + shape.radius, shape.y);
      addStop(p, 0, shape.color);
      addStop(p, 1, shape.color2);
      gradients_.push_back(p);
    }
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
  // Gives back the reference that each create call returned. Cairo counts references, so a pattern
  // still set as the context's source lives until the context goes.
  ~CairoRenderer() {
    for (cairo_pattern_t* p : gradients_)
      if (p) cairo_pattern_destroy(p);
    cairo_pattern_destroy(wall_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }

  void draw(const Scene& s) {
    cairo_set_source(cr_, wall_);
    cairo_paint(cr_);
    for (std::size_t i = 0; i < s.shapes.size(); ++i) {
      const Shape& shape = s.shapes[i];
      if (gradients_[i]) {
        cairo_set_source(cr_, gradients_[i]);
      } else {
        cairo_set_source_rgba(cr_, shape.color.r, shape.color.g, shape.color.b, shape.color.a);
      }
      switch (shape.kind) {
        case Shape::Kind::Circle:
          // The path must start empty: the previous frame's last cairo_show_text leaves a current
          // point, and cairo_arc would join it to the circle with a line.
          cairo_new_path(cr_);
          cairo_arc(cr_, shape.x, shape.y, shape.radius, 0, 2 * kPi);
          cairo_fill(cr_);
          break;
        case Shape::Kind::Ellipse:
          cairo_save(cr_);
          cairo_translate(cr_, shape.x, shape.y);
          cairo_scale(cr_, shape.radius, shape.h * 0.5);
          cairo_new_path(cr_);
          cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
          // Points are transformed as they enter the path, and the path is not part of the saved
          // state, so the ellipse survives the restore while later shapes are drawn unscaled.
          cairo_restore(cr_);
          cairo_fill(cr_);
          break;
        case Shape::Kind::RoundedRect: {
          // Four quarter arcs run from the top right corner round to the top left, and Cairo adds
          // the straight sides between them. The height is at least 0.4 of the width, so two radii
          // of 0.15 always fit.
          const double r = shape.w * 0.15, x = shape.x, y = shape.y, w = shape.w, h = shape.h;
          cairo_new_path(cr_);
          cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
          cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
          cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
          cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
          cairo_close_path(cr_);
          cairo_fill(cr_);
          break;
        }
        case Shape::Kind::Polygon:
          tracePoints(shape.points);
          cairo_close_path(cr_);
          cairo_fill(cr_);
          break;
        case Shape::Kind::Stroke:
          tracePoints(shape.points);
          cairo_set_line_width(cr_, shape.width);
          cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
          cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
          cairo_stroke(cr_);
          break;
      }
    }
    for (const TextLine& line : s.lines) {
      cairo_set_source_rgba(cr_, line.color.r, line.color.g, line.color.b, line.color.a);
      cairo_set_font_size(cr_, line.size);
      cairo_move_to(cr_, line.x, line.y);
      cairo_show_text(cr_, line.text.c_str());
    }
    // Finishes any pending drawing, so that its cost falls inside the timed frame.
    cairo_surface_flush(surface_);
  }
  cairo_surface_t* surface() const { return surface_; }

 private:
  // With no current point the first cairo_line_to acts as a move, so the first point needs no
  // special case. The path is left open; the polygon case closes it itself.
  void tracePoints(const std::vector<Point>& points) {
    cairo_new_path(cr_);
    for (const Point& p : points) cairo_line_to(cr_, p.x, p.y);
  }
  static void addStop(cairo_pattern_t* p, double offset, const Color& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
  }
  cairo_surface_t* surface_;
  cairo_t* cr_;
  cairo_pattern_t* wall_;
  std::vector<cairo_pattern_t*> gradients_;
};

template <class Renderer>
void runFrames(benchmark::State& state, Renderer& renderer) {
  renderer.draw(scene());  // warm: buffers sized, glyphs cached
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    renderer.draw(scene());
    // Makes the compiler treat the pixels as read, so the drawing can't be optimized away.
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] = double(bench::allocationCount() - before) /
                                       double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_BusyFrame_Ours(benchmark::State& state) {
  // The library calls this function several times while it settles the iteration count and for
  // each repetition. Being static, the renderer loads its fonts once and stays warm between calls.
  static OurRenderer renderer;
  runFrames(state, renderer);
}
// The fastest of several repetitions is the steadiest figure on a shared machine.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The "min" row appears only when the benchmark is repeated, for example with
// --benchmark_repetitions=5.
BENCHMARK(BM_BusyFrame_Ours)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void BM_BusyFrame_Cairo(benchmark::State& state) {
  static CairoRenderer renderer;
  runFrames(state, renderer);
}
BENCHMARK(BM_BusyFrame_Cairo)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void writePictures(const std::string& dir) {
  OurRenderer ours;
  ours.draw(scene());
  writePng(ours.frame(), dir + "/render_bench_ours.png");
  CairoRenderer cairo;
  cairo.draw(scene());
  cairo_surface_write_to_png(cairo.surface(), (dir + "/render_bench_cairo.png").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures are written before the arguments are parsed and by renderers of their own, so the
  // timed ones are untouched. This step is why main is written out here.
  if (const char* dir = std::getenv("CRUNCHPUP_BENCH_PNG_DIR")) writePictures(dir);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
