// The achievements file: any content either loads or is set aside, and an unlock made after
// loading it is read back at the next start.
#include "FuzzSupport.h"
#include "engine/core/Time.h"
#include "game/services/LocalAchievementsBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto& folder = fuzz::freshFolder();
  fuzz::writeFile(folder / LocalAchievementsBackend::kFileName, fuzz::text(data, size));
  engine::Time time;
  {
    LocalAchievementsBackend backend(folder, time);
    backend.SetStat("TotalTime", 12.5f);
    backend.UnlockAchievement("fuzz_unlock");
    backend.flush();
  }
  LocalAchievementsBackend reloaded(folder, time);
  fuzz::expect(reloaded.IsAchievementUnlocked("fuzz_unlock"), "an unlock is read back at the next start");
  return 0;
}
