/*
 * Forwards achievement and stat calls to the backend once usable() holds, adding log lines, and
 * trace events for unlocking and clearing. The first live component becomes the shared instance in
 * awake and initializes the backend; onDestroy gives the place up. A new unlock also raises the
 * unlocked event, which drives the toast.
 */
#include "game/services/Achievements.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"

namespace {

std::string statText(std::int32_t value) { return std::to_string(value); }

// The shortest decimal that reads back as the same float, as the service's own logs show it.
std::string statText(float value) {
  char buffer[32];
  // Nine significant digits are enough to restore any finite float, so the loop ends there at the
  // latest; 0.1f already matches at precision 1.
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

}  // namespace

void Achievements::awake() {
  // A later component returns before Init, so it does not initialize its backend.
  if (instance && !instance->isDestroyed()) return;
  instance = this;
  if (backend) backend->Init();
}

void Achievements::onDestroy() {
  // Only the current instance clears the pointer; destroying an inert one must not disconnect the
  // live one.
  if (instance == this) instance = nullptr;
}

// No backend counts as initialized here, unlike in usable(), so true does not mean that calls will
// get through.
bool Achievements::initialized() const { return !backend || backend->initialized(); }

void Achievements::UnlockAchievement(std::string_view id) {
  // The unlocked check lets callers repeat this every frame: once the backend reports the id as
  // unlocked, no further log line, trace event or toast follows.
  if (!usable() || backend->IsAchievementUnlocked(id)) return;
  DebugAchievements.Log("Unlock achievement '" + std::string(id) + "'");
  backend->UnlockAchievement(id);
  world().trace().event("achievement").str("id", id).str("op", "unlock");
  unlocked.invoke(id);
}

void Achievements::ClearAchievement(std::string_view id) {
  if (!usable()) return;
  DebugAchievements.Log("Clear achievement '" + std::string(id) + "'");
  backend->ClearAchievement(id);
  world().trace().event("achievement").str("id", id).str("op", "clear");
}

std::int32_t Achievements::GetStat(std::string_view id) const {
  // -1 stands for an unusable service, which keeps it apart from a stat of 0.
  if (!usable()) return -1;
  std::int32_t value = backend->GetStat(id);
  if (AdvancedDebug::IsVisible(DebugStats.mode))
    DebugStats.Log("GetStat '" + std::string(id) + "':" + statText(value));
  return value;
}

template <class V>
void Achievements::setStat(std::string_view id, V value) {
  if (!usable()) return;
  // The stats are set every frame: their text is only built when the channel shows it.
  if (AdvancedDebug::IsVisible(DebugStats.mode))
    DebugStats.Log("SetStat '" + std::string(id) + "':'" + statText(value));
  backend->SetStat(id, value);
}

void Achievements::SetStat(std::string_view id, std::int32_t value) { setStat(id, value); }
void Achievements::SetStat(std::string_view id, float value) { setStat(id, value); }

void Achievements::ClearAll() {
  if (!usable()) return;
  DebugStats.Log("Clear all stats");
  backend->ClearAll();
  world().trace().event("achievement").str("id", "").str("op", "clearAll");
}
