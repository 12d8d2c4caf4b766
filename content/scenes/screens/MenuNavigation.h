#pragma once
#include <initializer_list>

namespace engine {
class Node;
}

namespace screens {

// Links the arrow keys of a menu laid out in rows, top to bottom. A row is a selectable
// element, or a node whose children's selectable elements stand side by side in it. Left and
// Right go to the neighbours in the row; Up and Down to the row above or below, to the element
// at the same place along it (first to first, last to last; a single element leads to the
// first). A link to an element that is hidden (the quit row of a phone) leads nowhere.
//
// The toolkit's own rule, the nearest element ahead with straight ahead preferred, suits a
// grid; in a column of full-width rows with narrower elements side by side, it passes those
// by for the next full-width row.
void linkRows(std::initializer_list<engine::Node*> rows);

}  // namespace screens
