/*
 * Collects the selectables of all rows first, since links down need the next row, then overwrites
 * each one's navigation with explicit links, scaling the index between rows of different lengths.
 */
#include "content/scenes/screens/MenuNavigation.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Selectable.h"

namespace screens {
namespace {

using Row = std::vector<engine::ui::Selectable*>;

Row selectablesOf(engine::Node& row) {
  // A selectable on the node itself makes the whole row; its children are then ignored.
  if (auto* own = row.getComponent<engine::ui::Selectable>()) return {own};
  Row found;
  for (engine::Node* child : row.children())
    if (auto* s = child->getComponent<engine::ui::Selectable>()) found.push_back(s);
  return found;
}

// The element of `to` at the place of element `i` of a row of `size` elements.
engine::ui::Selectable* samePlace(const Row& to, std::size_t i, std::size_t size) {
  if (to.empty()) return nullptr;
  // Also keeps size - 1 from being a zero divisor below.
  if (size <= 1) return to.front();
  const double along = static_cast<double>(i) / static_cast<double>(size - 1);
  // From element 1 of 3, along is 0.5; in a row of 2 that rounds up to index 1, the last.
  return to[static_cast<std::size_t>(std::lround(along * static_cast<double>(to.size() - 1)))];
}

}  // namespace

void linkRows(std::initializer_list<engine::Node*> rows) {
  std::vector<Row> grid;
  for (engine::Node* row : rows) grid.push_back(selectablesOf(*row));
  for (std::size_t r = 0; r < grid.size(); ++r) {
    const Row& row = grid[r];
    for (std::size_t i = 0; i < row.size(); ++i) {
      engine::ui::Navigation& n = row[i]->navigation;
      n.mode = engine::ui::NavigationMode::Explicit;
      n.selectOnLeft = i > 0 ? row[i - 1] : nullptr;
      n.selectOnRight = i + 1 < row.size() ? row[i + 1] : nullptr;
      // An empty row above gives a null link; it is not skipped over.
      n.selectOnUp = r > 0 ? samePlace(grid[r - 1], i, row.size()) : nullptr;
      n.selectOnDown = r + 1 < grid.size() ? samePlace(grid[r + 1], i, row.size()) : nullptr;
    }
  }
}

}  // namespace screens
