/*
 * Starts the sound when enabled, then drives its volume and pitch every frame from the largest
 * fade found; with no usable noise object the volume is 0.
 */
#include "game/ui/effects/UINoiseSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/ui/UINoise.h"

void UINoiseSound::onEnable() {
  Sounds::Play(evt);
  // Sets the volume right after starting, so the sound does not wait for the next frame's update
  // to get its level.
  update();
}

void UINoiseSound::update() {
  float a = 0;
  for (const auto& object : noiseObjects)
    if (object)
      if (const auto* noise = object->getComponent<UINoise>()) a = std::max(a, noise->fade);
  engine::AudioSource& source = Sounds::Get(evt);
  source.volume = a;
  // Pitch runs from 1 to 2 and stops there, so a fade of 0.5 gives 1.5; the volume has no such
  // cap.
  source.pitch = 1 + std::min(a, 1.0f);
}

void UINoiseSound::onDisable() { Sounds::Stop(evt); }
