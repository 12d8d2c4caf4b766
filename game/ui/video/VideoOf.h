#pragma once
// The video player a video helper reads: the one on the node it names, or on its own node.
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/video/VideoPlayer.h"

inline engine::VideoPlayer* videoOf(const engine::Ref<engine::Node>& videoObject) {
  engine::Node* n = videoObject.get();
  return n ? n->getComponent<engine::VideoPlayer>() : nullptr;
}
