#pragma once
#include "engine/core/Component.h"

namespace engine {
class Node;
}

// The interface components of one element's node that the layout, drawing and hit-test walks
// ask for on every element every frame: for each kind, the first one on the node, as
// getComponent finds it. Its rect transform keeps them until an object is added to or removed
// from the world (ObjectRegistry::revision), since only that changes what a query finds;
// whether a part is live is read at each use.
namespace engine::ui {

class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class RectMask;

struct ElementParts {
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  CanvasGroup* group = nullptr;
  bool moreGroups = false;  // a node may carry several canvas groups; all of them count
  RectMask* mask = nullptr;
  Graphic* graphic = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
  ContentSizeFitter* sizeFitter = nullptr;
  AspectRatioFitter* aspectFitter = nullptr;

  void find(const Node& node);
};

}  // namespace engine::ui
