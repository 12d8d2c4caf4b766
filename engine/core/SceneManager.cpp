/*
 * Holds the list of scenes that can be built and owns the open ones, loading and unloading them at
 * once or over several frames. A direct load makes the scene, runs its builder and has the World
 * activate it within one call. A background load puts an unloaded scene in the open list and
 * leaves an operation in pending_, which processFrame moves on frame by frame. Direct and
 * background unloads both end in close(), which finishes the operations on that scene and keeps
 * the Scene object until the next processFrame.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
  build_.push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneManager::BuildEntry* SceneManager::findBuild(std::string_view name) const {
  // The first match wins, so a name registered twice is built from its earlier entry.
  for (const BuildEntry& e : build_)
    if (e.name == name) return &e;
  return nullptr;
}

Scene* SceneManager::sceneAt(int position) const {
  if (position < 0 || position >= sceneCount()) return nullptr;
  return open_[static_cast<std::size_t>(position)].get();
}

Scene* SceneManager::sceneByName(std::string_view name) const {
  for (const auto& s : open_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Scene* SceneManager::sceneByBuildIndex(int buildIndex) const {
  // Scenes from createScene carry index -1; refusing negative numbers keeps them from matching.
  if (buildIndex < 0) return nullptr;
  for (const auto& s : open_)
    if (s->buildIndex_ == buildIndex) return s.get();
  return nullptr;
}

Scene* SceneManager::activeScene() const {
  // active_ is compared with the open scenes before it is returned, so a pointer to a scene closed
  // meanwhile is not handed out. The fallback is the scene open the longest.
  for (const auto& s : open_)
    if (s.get() == active_) return active_;
  return open_.empty() ? nullptr : open_.front().get();
}

Scene& SceneManager::createScene(std::string name) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = std::move(name);
  scene->loaded_ = true;
  open_.push_back(std::move(scene));
  return *open_.back();
}

std::unique_ptr<Scene> SceneManager::makeScene(const BuildEntry& entry) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = entry.name;
  scene->buildIndex_ = entry.buildIndex;
  return scene;
}

void SceneManager::build(Scene& scene, const BuildEntry& entry) {
  world_.beginBuild(scene);
  try {
    entry.builder(world_, scene);
  } catch (const std::exception& e) {
    std::string what = "Building scene '" + entry.name + "' failed: " + e.what();
    PlatformLog::error(what);
    // Later failures are logged but do not replace the first one, which hosts read.
    if (buildFailure_.empty()) buildFailure_ = std::move(what);
  }
  // Runs after a failed build too: it clears the World's building_ mark and wakes the nodes that
  // were made before the exception.
  world_.activateScene(scene);
  world_.trace().event("scene").str("op", "activated").str("scene", entry.name).num("buildIndex", entry.buildIndex);
}

bool SceneManager::isOpen(const Scene* scene) const {
  return std::any_of(open_.begin(), open_.end(), [&](auto& s) { return s.get() == scene; });
}

Scene* SceneManager::loadScene(std::string_view name) {
  const BuildEntry* entry = findBuild(name);
  world_.trace().event("scene").str("op", "load").str("scene", name).str("mode", "sync");
  if (!entry) {
    PlatformLog::error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build");
    return nullptr;
  }
  // The scene is opened before it is built, so handlers that run during the build can find it, or
  // close it, through the open list.
  open_.push_back(makeScene(*entry));
  Scene* scene = open_.back().get();
  build(*scene, *entry);
  // A component woken by the build may have closed the scene again.
  return isOpen(scene) ? scene : nullptr;
}

Scene* SceneManager::loadFirstScene() {
  while (!open_.empty()) close(open_.back().get());
  // Cleared only after the closes: close() finds operations through pending_, and marks them done
  // for whoever still holds one.
  pending_.clear();
  auto first = std::min_element(build_.begin(), build_.end(),
                                [](const BuildEntry& a, const BuildEntry& b) { return a.buildIndex < b.buildIndex; });
  if (first == build_.end()) return nullptr;
  return loadScene(first->name);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
  const BuildEntry* entry = findBuild(name);
  world_.trace().event("scene").str("op", "load").str("scene", name).str("mode", "async");
  if (!entry) {
    PlatformLog::error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build");
    return nullptr;
  }
  // Listed as open from now on but with loaded_ false, so World::find passes over it until the
  // build.
  open_.push_back(makeScene(*entry));
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Load;
  op->scene_ = open_.back().get();
  op->startedFrame_ = world_.time().frameCount;
  pending_.push_back(op);
  return op;
}

bool SceneManager::unloadScene(Scene* scene) {
  if (!scene) return false;
  close(scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(int buildIndex) {
  Scene* scene = sceneByBuildIndex(buildIndex);
  if (!scene) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Unload;
  op->scene_ = scene;
  op->startedFrame_ = world_.time().frameCount;
  pending_.push_back(op);
  return op;
}

void SceneManager::close(Scene* scene) {
  auto it = std::find_if(open_.begin(), open_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == open_.end()) return;
  std::string name = scene->name_;
  int index = scene->buildIndex_;
  world_.closeScene(*scene);
  // Operations still pointing at the scene finish as done.
  for (auto& op : pending_)
    if (op->scene_ == scene) {
      op->done_ = true;
      op->progress_ = 1;
      op->scene_ = nullptr;
    }
  // closeScene may have run handlers that opened or closed scenes: look the scene up again.
  it = std::find_if(open_.begin(), open_.end(), [&](auto& s) { return s.get() == scene; });
  // A handler closed this same scene in a nested call, which has already parked it and written the
  // trace line.
  if (it == open_.end()) return;
  // Kept until the next frame's scene work: the caller's frames (a build that is waking the
  // scene's components, a loop over the open scenes) may still be standing on it.
  closed_.push_back(std::move(*it));
  open_.erase(it);
  if (active_ == scene) active_ = nullptr;
  world_.trace().event("scene").str("op", "unloaded").str("scene", name).num("buildIndex", index);
}

void SceneManager::processFrame() {
  closed_.clear();
  if (pending_.empty()) return;
  // Each operation moves at most one step per frame, and only in a frame after it started.
  const std::int64_t frame = world_.time().frameCount;
  // Builds and closes run handlers that may add operations or clear the list, so the loop goes by
  // index and holds its own shared pointer to the operation.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    auto op = pending_[i];
    if (op->done_ || op->startedFrame_ >= frame) continue;
    if (op->kind_ == AsyncOperation::Kind::Unload) {
      close(op->scene_);
      op->done_ = true;
      op->progress_ = 1;
      continue;
    }
    // A load begun in frame 10 stands at 0.3, 0.6 and 0.9 after frames 11, 12 and 13, and is built
    // in frame 14. The clamp to exactly 0.9f is what lets this test fail and the build go ahead.
    if (op->progress_ < 0.9f) {
      op->progress_ = std::min(0.9f, op->progress_ + kLoadProgressPerFrame);
      continue;
    }
    if (!op->allowSceneActivation) continue;
    const BuildEntry* entry = findBuild(op->scene_->name_);
    Scene* scene = op->scene_;
    build(*scene, *entry);
    op->progress_ = 1;
    op->done_ = true;
  }
  // Finished operations leave only after the loop, so that its indices hold.
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](auto& op) { return op->done_; }),
                 pending_.end());
}

}  // namespace engine
