#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/records/AdvancedDebug.h"

// Swaps the content layer above the base scenes: unloads every scene above the base layer and
// loads the requested one additively, at once or in the background with activation held back
// until the old scenes are gone. One request at a time; a request while busy is refused.
class SceneLoader : public engine::Component {
  CP_COMPONENT(SceneLoader)
 public:
  static constexpr int kFrameOrder = 10000;
  enum class State : std::int32_t {
    Idle = 0,
    SyncRequested = 1,
    AsyncRequested = 2,
    AsyncWaitForFinishLoading = 3,
    SyncFinishLoading = 4,
  };

  static const AdvancedDebug& Debug();
  static SceneLoader* instance;

  std::string targetScene;
  std::int32_t baseSceneCount = 1;
  std::shared_ptr<engine::AsyncOperation> loadingAsyncOp;
  std::vector<std::shared_ptr<engine::AsyncOperation>> unloadingAsyncOp;
  std::vector<std::int32_t> scenesToUnload;
  State state = State::Idle;

  void Load(const std::string& sceneName, bool async);
  void LoadSync(const std::string& sceneName) { Load(sceneName, false); }
  void LoadAsync(const std::string& sceneName) { Load(sceneName, true); }
  float progress() const;
  bool isLoading() const { return state != State::Idle; }
  bool IsSceneLoaded(const std::string& name) const;
  bool IsTargetSceneLoaded() const { return IsSceneLoaded(targetScene); }

  static const char* stateName(State state);

  void awake() override;
  void update() override;
  void onDestroy() override;
};
