#pragma once
// The films of "Main_Scene" and what watches them: the milestone films at 100 and 200 on
// their watchers' nodes, the melt film with its watcher, and the melted dog's controls.
namespace engine {
class AnimationController;
class Node;
class World;
}  // namespace engine

struct GameFilmNodes {
  engine::Node* film100 = nullptr;
  engine::Node* film200 = nullptr;
  engine::Node* meltFilm = nullptr;
  engine::Node* dog = nullptr;
  engine::Node* meltCounter = nullptr;
  engine::Node* sheepB = nullptr;
  engine::Node* monkeyNose = nullptr;  // carries monkey_new_controller
  engine::AnimationController* girl = nullptr;
};

void placeGameFilms(engine::World& world, const GameFilmNodes& nodes);
