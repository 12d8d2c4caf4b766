#pragma once

// What an element asks of a layout group along one axis: at least min, ideally preferred, and
// a share of any space left over in proportion to flexible.
namespace engine::ui {

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

}  // namespace engine::ui
