#pragma once
#include "engine/core/LinkOpener.h"

namespace engine {

// A headless run opens no browser: it traces the link it was asked to open ("link", op "open").
class HeadlessLinkOpener final : public LinkOpener {
 protected:
  bool launch(World& world, std::string_view url) override;
};

}  // namespace engine
