/*
 * Overwrites the url of the UIButtonOpenUrl beside it when enabled on a listed platform. The
 * former url is not kept, and an empty platform list matches nothing.
 */
#include "game/ui/dialogs/UIPlatformSpecificUrl.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/play/GamePlatform.h"
#include "game/ui/dialogs/UIButtonOpenUrl.h"

void UIPlatformSpecificUrl::onEnable() {
  auto* button = node().getComponent<UIButtonOpenUrl>();
  if (button && std::find(platforms.begin(), platforms.end(), GamePlatform::current(world())) != platforms.end())
    button->url = url;
}
