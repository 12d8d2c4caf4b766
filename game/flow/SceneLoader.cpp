/*
 * Runs a scene change as a state machine: Load records the target and the build indices of the
 * scenes above the base, and each update carries out one state. The synchronous path loads first
 * and unloads the old scenes an update later. The asynchronous path starts unloading and loading
 * together and lets the new scene activate when the unloads are done. Both end in Idle, the only
 * state in which Load accepts a request.
 */
#include "game/flow/SceneLoader.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

SceneLoader* SceneLoader::instance = nullptr;

const AdvancedDebug& SceneLoader::Debug() {
  static const AdvancedDebug channel("Scene Loader", AdvancedDebug::Mode::RuntimeOnly);
  return channel;
}

const char* SceneLoader::stateName(State state) {
  switch (state) {
    case State::Idle: return "Idle";
    case State::SyncRequested: return "SyncRequested";
    case State::AsyncRequested: return "AsyncRequested";
    case State::AsyncWaitForFinishLoading: return "AsyncWaitForFinishLoading";
    case State::SyncFinishLoading: return "SyncFinishLoading";
  }
  return "Unknown";
}

void SceneLoader::awake() {
  instance = this;
  auto& scenes = world().scenes();
  // With the default base of 1, scene 1 is the first content scene; its name is kept before the
  // loop below unloads it.
  if (scenes.sceneCount() > baseSceneCount) targetScene = scenes.sceneAt(1)->name();
  // Runs from the back, so that removing a scene does not shift the indices still to be visited.
  for (int i = scenes.sceneCount() - 1; i >= baseSceneCount; --i) scenes.unloadScene(scenes.sceneAt(i));
}

void SceneLoader::onDestroy() {
  if (instance == this) instance = nullptr;
}

void SceneLoader::Load(const std::string& sceneName, bool async) {
  if (state != State::Idle) {
    // A refused request is dropped, not queued, and targetScene keeps the name of the pending one.
    Debug().LogWarning(std::string("Can't load: ") + stateName(state));
    return;
  }
  Debug().Log("Request scene load: " + sceneName);
  targetScene = sceneName;
  state = async ? State::AsyncRequested : State::SyncRequested;
  scenesToUnload.clear();
  auto& scenes = world().scenes();
  // Collected before the new load begins, so the list holds the old scenes and not the one being
  // loaded.
  for (int i = scenes.sceneCount() - 1; i >= baseSceneCount; --i)
    scenesToUnload.push_back(scenes.sceneAt(i)->buildIndex());
}

float SceneLoader::progress() const {
  if (loadingAsyncOp) return loadingAsyncOp->progress();
  return IsTargetSceneLoaded() ? 1.0f : 0.0f;
}

bool SceneLoader::IsSceneLoaded(const std::string& name) const {
  engine::Scene* scene = world().scenes().sceneByName(name);
  return scene && scene->isLoaded();
}

void SceneLoader::update() {
  if (state == State::Idle) return;
  // Nothing may animate by tweens while scenes change under it.
  if (auto* tweens = world().tryService<engine::Tweens>()) tweens->clear();
  auto& scenes = world().scenes();
  switch (state) {
    case State::Idle:
      break;
    case State::SyncRequested:
      scenes.loadScene(targetScene);
      state = State::SyncFinishLoading;
      break;
    case State::SyncFinishLoading:
      for (std::int32_t index : scenesToUnload) scenes.unloadScene(index);
      state = State::Idle;
      break;
    case State::AsyncRequested:
      unloadingAsyncOp.clear();
      for (std::int32_t index : scenesToUnload)
        if (auto op = scenes.unloadSceneAsync(index)) unloadingAsyncOp.push_back(std::move(op));
      loadingAsyncOp = scenes.loadSceneAsync(targetScene);
      // Activation waits until the old scenes are gone, so that old and new content are not live
      // together.
      if (loadingAsyncOp) loadingAsyncOp->allowSceneActivation = false;
      state = State::AsyncWaitForFinishLoading;
      break;
    case State::AsyncWaitForFinishLoading:
      // Counts down so that an erase does not shift the entries still to be checked.
      for (std::size_t i = unloadingAsyncOp.size(); i-- > 0;)
        if (unloadingAsyncOp[i]->isDone()) unloadingAsyncOp.erase(unloadingAsyncOp.begin() + static_cast<std::ptrdiff_t>(i));
      // A load held back from activation counts as ready from 0.9. A null operation counts as
      // finished, so a load that did not start cannot keep the loader busy.
      if (unloadingAsyncOp.empty() && (!loadingAsyncOp || loadingAsyncOp->progress() >= 0.9f)) {
        if (loadingAsyncOp) loadingAsyncOp->allowSceneActivation = true;
        state = State::Idle;
      }
      break;
  }
}
