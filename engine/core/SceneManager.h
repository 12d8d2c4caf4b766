#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class World;

using SceneBuilder = std::function<void(World&, Scene&)>;

// A background scene load or unload, polled by whoever started it.
class AsyncOperation {
 public:
  // 0 to 1. A load halts at 0.9 while activation is held back and reaches 1 once active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  enum class Kind { Load, Unload };
  Kind kind_ = Kind::Load;
  float progress_ = 0;
  bool done_ = false;
  Scene* scene_ = nullptr;
  std::int64_t startedFrame_ = 0;
};

// The build's scene list and the open scenes, in the order they were opened. Scene work that
// is not done at once falls due in step 2 of a later frame.
class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  // The build's scene list: a name, a build index and the function that builds its nodes.
  void registerScene(std::string name, int buildIndex, SceneBuilder builder);
  bool isInBuild(std::string_view name) const { return findBuild(name) != nullptr; }

  int sceneCount() const { return static_cast<int>(open_.size()); }
  Scene* sceneAt(int position) const;
  Scene* sceneByName(std::string_view name) const;
  Scene* sceneByBuildIndex(int buildIndex) const;
  // New nodes go here unless a parent says otherwise; the first opened scene by default.
  Scene* activeScene() const;
  void setActiveScene(Scene* scene) { active_ = scene; }

  // An empty scene outside the build list (tests, tools).
  Scene& createScene(std::string name);

  // Builds the scene now and adds it to the open scenes. Null when it is not in the build.
  Scene* loadScene(std::string_view name);
  // Closes every open scene, then loads the build's first scene (build index 0).
  Scene* loadFirstScene();
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);

  bool unloadScene(Scene* scene);
  bool unloadScene(int buildIndex) { return unloadScene(sceneByBuildIndex(buildIndex)); }
  std::shared_ptr<AsyncOperation> unloadSceneAsync(int buildIndex);

  // Frame step 2.
  void processFrame();

  // Why the first scene that failed to build failed ("" while none has). The scene is
  // activated with what was built before the failure, but the game cannot go on sensibly
  // with it: hosts end the run on this.
  const std::string& buildFailure() const { return buildFailure_; }

  // Progress a background load gains per frame before it halts at 0.9.
  static constexpr float kLoadProgressPerFrame = 0.3f;

 private:
  struct BuildEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  const BuildEntry* findBuild(std::string_view name) const;
  std::unique_ptr<Scene> makeScene(const BuildEntry& entry);
  void build(Scene& scene, const BuildEntry& entry);
  void close(Scene* scene);
  bool isOpen(const Scene* scene) const;

  World& world_;
  std::vector<BuildEntry> build_;
  std::vector<std::unique_ptr<Scene>> open_;
  std::vector<std::unique_ptr<Scene>> closed_;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  Scene* active_ = nullptr;
  std::string buildFailure_;
};

}  // namespace engine
