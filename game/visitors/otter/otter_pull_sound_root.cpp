/*
 * Each frame turns the gauge's height and the otter's tension into the pitch and volume of two
 * looping sources, starting or stopping each loop as its driver rises above zero or returns to it.
 */
#include "game/visitors/otter/otter_pull_sound_root.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/visitors/otter/otter_gauge.h"
#include "game/visitors/otter_controller.h"

namespace {

// Starts the loop when `on` and it is silent, stops it when not and it plays.
void follow(engine::AudioSource& loop, bool on) {
  if (on && !loop.isPlaying())
    loop.play();
  else if (!on && loop.isPlaying())
    loop.stop();
}

}  // namespace

void otter_pull_sound_root::awake() {
  otter_ = node().getComponent<otter_controller>();
  gauge_ = node().getComponent<otter_gauge>();
}

void otter_pull_sound_root::update() {
  const otter_gauge* gauge = gauge_.get();
  const otter_controller* otter = otter_.get();
  if (!gauge || !otter || !Sounds::instance) return;

  // An empty range counts as 0 instead of dividing by zero, and a gauge swinging past max still
  // gives 1.
  const float a = gauge->min == gauge->max ? 0 : engine::clamp01((gauge->value() - gauge->min) / (gauge->max - gauge->min));
  engine::AudioSource& pull = Sounds::Get(SoundEvent::otter_pull_loop);
  follow(pull, a > 0);
  pull.pitch = 0.5f + a * (1.3f - 0.5f);
  pull.volume = a;

  engine::AudioSource& strain = Sounds::Get(SoundEvent::otter_pull_loop_tension);
  follow(strain, otter->tension > 0);
  // Tension 0.5 with overdrive 0.25 gives 0.2 + 0.4 + 0.5 = 1.1; overdrive raises the pitch but
  // not the volume.
  strain.pitch = 0.2f + 0.8f * engine::clamp01(otter->tension) + 2 * otter->overdrive;
  strain.volume = engine::clamp01(otter->tension);
}
