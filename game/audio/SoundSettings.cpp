/*
 * Loads, applies and stores the player's volume and mute. Awake reads the stored record, if there
 * is a usable one, and sets the mixer group; from then on the setters change a value, apply it and
 * save it, in that order. Without a store the settings still work but are not kept, and without a
 * master group they are kept but not heard.
 */
#include "game/audio/SoundSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/KeyCode.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"

namespace {
// Counts 12 on from A, which relies on the letter key codes being consecutive.
constexpr engine::KeyCode kMuteKey = engine::KeyCode(int(engine::KeyCode::A) + ('m' - 'a'));
// For 0.34 the nearest step is 3, giving 0.3; 1.26 rounds to 1.3 and is clamped to 1. Clamping
// comes last so that rounding cannot leave the range.
float rounded(float volume) { return std::clamp(std::round(volume / SoundSettings::kStep) * SoundSettings::kStep, 0.0f, 1.0f); }
}  // namespace

SoundSettings* SoundSettings::find(engine::World& world, engine::Ref<SoundSettings>& cache) {
  // While no settings object exists the cache stays empty, so each call searches again and returns
  // null.
  if (!cache) cache = world.findFirstObjectOfType<SoundSettings>();
  return cache.get();
}

void SoundSettings::awake() {
  const auto* store = world().tryService<engine::KeyValueStore>();
  if (const auto text = store ? store->get(kKey) : std::nullopt) {
    // A damaged value keeps the defaults and is replaced at the next change, never read halfway.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    // The object test must come first, because value() throws on other JSON types. A missing field
    // reads as null and fails its type test, so both fields are checked before either is used.
    if (j.is_object() && j.value("volume", nlohmann::json()).is_number() && j.value("muted", nlohmann::json()).is_boolean()) {
      const double volume = j["volume"].get<double>();
      // Clamped as a double, so a huge stored number is cut to 1 before it is narrowed to float.
      volume_ = std::isfinite(volume) ? rounded(static_cast<float>(std::clamp(volume, 0.0, 1.0))) : 1.0f;
      muted_ = j["muted"].get<bool>();
    } else {
      engine::PlatformLog::warning("The stored sound settings cannot be read; using full volume");
    }
  }
  // Also runs when nothing was stored, so the mixer group starts in step with the fields.
  apply();
}

void SoundSettings::update() {
  if (world().input().keyDown(kMuteKey)) setMuted(!muted_);
}

void SoundSettings::setVolume(float volume) {
  const float next = rounded(volume);
  // Compares after rounding: a request for 0.52 at volume 0.5 changes nothing and writes nothing.
  if (next == volume_) return;
  volume_ = next;
  apply();
  save();
}

void SoundSettings::setMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  apply();
  save();
}

void SoundSettings::apply() const {
  // Muting leaves volume_ untouched, so unmuting brings back the earlier level.
  if (master) master->setVolume(muted_ ? 0.0f : volume_);
}

void SoundSettings::save() const {
  auto* store = world().tryService<engine::KeyValueStore>();
  if (!store) return;
  nlohmann::ordered_json j;
  j["volume"] = std::round(double(volume_) * 100) / 100;  // 0.3, not 0.30000001192092896
  j["muted"] = muted_;
  store->set(kKey, j.dump());
}
