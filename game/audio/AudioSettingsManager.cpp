/*
 * Chooses the audio buffer size by platform and restarts the audio engine with it. The present
 * configuration is read first and only its buffer size replaced, so the other settings go back as
 * they were.
 */
#include "game/audio/AudioSettingsManager.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/RuntimePlatform.h"
#include "engine/core/World.h"

void AudioSettingsManager::awake() {
  engine::AudioSystem& audio = engine::AudioSystem::of(world());
  engine::AudioConfiguration config = audio.getConfiguration();
  const auto* application = world().tryService<engine::Application>();
  // Without an Application service the platform of the build decides.
  const engine::RuntimePlatform platform = application ? application->platform() : engine::buildRuntimePlatform();
  using P = engine::RuntimePlatform;
  const bool slowPath = platform == P::WindowsPlayer || platform == P::WindowsEditor || platform == P::WebGLPlayer;
  // WindowsEditor gives 1024; a platform not named above gives 256.
  config.dspBufferSize = slowPath ? BestPerformance : BestLatency;
  Debug.Log("New audio dsp buffer size: " + std::to_string(config.dspBufferSize));
  audio.reset(config);
}
