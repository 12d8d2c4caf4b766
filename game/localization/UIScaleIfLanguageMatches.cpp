#include "game/localization/UIScaleIfLanguageMatches.h"

#include "engine/core/Node.h"
#include "game/localization/Localization.h"

void UIScaleIfLanguageMatches::step() {
  if (!Localization::Instance) return;
  const float target = Localization::Instance->currentLanguage == language ? scale : 1.0f;
  const engine::Vec3 wanted{target, target, target};
  const engine::Vec3 d = node().localScale - wanted;
  // Writes only on a real change, so layout that watches the scale is not disturbed each frame.
  if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) node().localScale = wanted;
}
