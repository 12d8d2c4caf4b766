/*
 * Fetches the widget's rectangle through RectTransform::require, on awake and at each later
 * lookup.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::awake() { RectTransform::require(node()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::require(node()); }

}  // namespace engine::ui
