#pragma once
// The scene builders of the unlockable visitors, each in its own file: the mouse (Mouse.h),
// the bird and its droppings (Bird.h), the dwarf (Dwarf.h) and the elephant (Elephant.h).
#include "content/scenes/visitors/Bird.h"
#include "content/scenes/visitors/Dwarf.h"
#include "content/scenes/visitors/Elephant.h"
#include "content/scenes/visitors/Mouse.h"
