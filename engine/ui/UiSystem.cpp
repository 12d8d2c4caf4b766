/*
 * Keeps plain pointers to the enabled canvases and selectables, each held once, and owns the text
 * renderers it makes. A layout pass rebuilds the sorted list of roots from the canvases, then
 * hands each root to UiLayout together with the Screen and this object.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::of(World& world) { return world.ensureService<UiSystem>(); }

void UiSystem::addCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

// Refills roots_ on every call and returns that same vector, so a nested call disturbs a caller
// still walking the result. Sort orders 1, 0, 1 come out as 0, 1, 1.
const std::vector<Canvas*>& UiSystem::rootCanvases() {
  roots_.clear();
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) roots_.push_back(c);
  // Insertion sort: stable, so equal sort orders keep the order the canvases were enabled in,
  // and unlike std::stable_sort it needs no buffer.
  for (std::size_t i = 1; i < roots_.size(); ++i)
    for (std::size_t j = i; j > 0 && roots_[j - 1]->sortOrder > roots_[j]->sortOrder; --j)
      std::swap(roots_[j - 1], roots_[j]);
  return roots_;
}

void UiSystem::addSelectable(Selectable& selectable) {
  if (std::find(selectables_.begin(), selectables_.end(), &selectable) == selectables_.end())
    selectables_.push_back(&selectable);
}

void UiSystem::removeSelectable(Selectable& selectable) { std::erase(selectables_, &selectable); }

// Matches fonts by address, not content. An empty list gives null and is not remembered, so it
// gets a renderer once it has fonts. Returned pointers survive growth of the vector because each
// renderer has its own allocation.
render::TextRenderer* UiSystem::textRenderer(const render::FontList* font) {
  if (!font || font->empty()) return nullptr;
  for (auto& [f, renderer] : textRenderers_)
    if (f == font) return renderer.get();
  textRenderers_.emplace_back(font, std::make_unique<render::TextRenderer>(*font));
  return textRenderers_.back().second.get();
}

void UiSystem::layout() {
  const Screen& screen = screenOf(world_);
  for (Canvas* canvas : rootCanvases()) UiLayout::layoutCanvas(*canvas, screen, *this);
}

}  // namespace engine::ui
