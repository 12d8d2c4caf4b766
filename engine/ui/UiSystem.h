#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class World;
}
namespace engine::render {
class FontList;
class TextRenderer;
}  // namespace engine::render

// The interface's bookkeeping in a world (a world service, made on first use): the live
// canvases and selectables, the text renderers per font, and the layout pass. Widgets register
// themselves when enabled; the event system, the renderer and the layout read from here.
namespace engine::ui {

class Canvas;
class Selectable;

class UiSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& of(World& world);
  World& world() const { return world_; }

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Live root canvases in drawing order: ascending sortOrder, then the order they were enabled.
  const std::vector<Canvas*>& rootCanvases();

  void addSelectable(Selectable& selectable);
  void removeSelectable(Selectable& selectable);
  const std::vector<Selectable*>& selectables() const { return selectables_; }

  // The font of texts that name none. Not owned; null draws such texts not at all.
  void setDefaultFont(const render::FontList* font) { defaultFont_ = font; }
  const render::FontList* defaultFont() const { return defaultFont_; }
  // One renderer per font list, made on first use; null for a null font.
  render::TextRenderer* textRenderer(const render::FontList* font);

  // Lays out every live root canvas for the world's Screen.
  void layout();

 private:
  World& world_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> roots_;
  std::vector<Selectable*> selectables_;
  const render::FontList* defaultFont_ = nullptr;
  std::vector<std::pair<const render::FontList*, std::unique_ptr<render::TextRenderer>>> textRenderers_;
};

}  // namespace engine::ui
