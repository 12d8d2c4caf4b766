#pragma once
#include <string>

#include "engine/core/Component.h"

// Resolves a text key in the language of the node's Language, falling back to the global
// fallback language item by item. It resolves again only when the key or the language
// changes, or after Refresh(), so a missing key warns once per change, not every frame.
class LocalizedText final : public engine::Component {
  CP_COMPONENT(LocalizedText)
  CP_METHODS(LocalizedText, CP_METHOD(LocalizedText, Refresh))
 public:
  std::string key;
  bool ignoreMissing = false;

  std::string initializedLang;
  std::string initializedKey;
  bool forceRefresh = false;

  // Results, read by the widgets.
  std::string localizedText;
  bool hasChanged = false;
  std::string realLang;

  void Refresh() { forceRefresh = true; }

  // A Language is needed on the node; one is added if the scene data has none.
  void awake() override;
  void onEnable() override;
  void update() override { step(); }

 private:
  void step();
};
