#pragma once
#include <array>

namespace engine {
class Node;
class Scene;
class World;
}  // namespace engine

// The start-up scene's interface: a canvas with the event system, the screen manager and its
// screens (loading, restarting, title, in-game, pause menu, restart confirmation).
namespace screens {

// Every screen node, made first so that the screens can point at one another.
struct ScreenSet {
  engine::Node* manager = nullptr;
  engine::Node* loading = nullptr;
  engine::Node* restarting = nullptr;
  engine::Node* title = nullptr;
  engine::Node* ingame = nullptr;
  engine::Node* pause = nullptr;
  engine::Node* confirmRestart = nullptr;
  engine::Node* achievements = nullptr;
  // The screens of a finished session: the one unlock screen for each finish that unlocks a
  // visitor (indexed by the finish that unlocks it, from 1; 0 is none), and the end screen.
  std::array<engine::Node*, 5> unlocks{};
  engine::Node* end = nullptr;
};

// Returns the canvas node.
engine::Node& buildScreens(engine::World& world, engine::Scene& scene);

void fillStartupScreen(engine::Node& screen, const ScreenSet& set, const char* captionKey);
void fillTitleScreen(engine::Node& screen, const ScreenSet& set);
void fillIngameScreen(engine::Node& screen, const ScreenSet& set);
void fillPauseScreen(engine::Node& screen, const ScreenSet& set);
void fillConfirmRestartScreen(engine::Node& screen, const ScreenSet& set);
void fillAchievementsScreen(engine::Node& screen, const ScreenSet& set);
// The unlock screens and the end screen (Unlock_*, End).
void buildEndScreens(engine::Node& manager, ScreenSet& set);

}  // namespace screens
