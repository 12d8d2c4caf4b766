#pragma once
#include "engine/core/ObjectRegistry.h"

// How the arrow keys leave a selectable element: to the nearest selectable in the key's
// direction (Automatic), to the ones named (Explicit), or not at all (None; such an element is
// also never reached automatically).
namespace engine::ui {

class Selectable;

enum class NavigationMode { None, Automatic, Explicit };

struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

}  // namespace engine::ui
