/*
 * Reduces the input mode to 0 or 1 and compares it with the last one applied. A missing
 * InputManager counts as touch, and the initial -1 makes the first update set a key.
 */
#include "game/ui/UIStartScreenInputInfo.h"

#include "engine/core/Node.h"
#include "game/localization/LocalizedText.h"
#include "game/play/InputManager.h"

void UIStartScreenInputInfo::update() {
  const std::int32_t k = InputManager::instance && InputManager::instance->currentMode() == InputMode::Keyboard ? 1 : 0;
  if (k == initializedState) return;
  initializedState = k;
  if (auto* text = node().getComponent<LocalizedText>()) text->key = k == 1 ? "title_input_keyboard" : "title_input_touch";
}
