#pragma once

namespace engine {
class Node;
}

// What a few sound hooks read or poke in subsystems that themselves play sounds (the input
// manager, the new monkey). Those modules build on the sound registry, so the hooks cannot
// build on them: the game provides this to the world (world.provide<SoundHookLinks>(...)).
// Without it the button reads as up and the monkey is not told (with a warning).
class SoundHookLinks {
 public:
  virtual ~SoundHookLinks() = default;
  // InputManager::GetInputPressed.
  virtual bool inputPressed() const = 0;
  // Sets hukkin_bool on the monkey_new_controller of `monkey`.
  virtual void setMonkeyHukkin(engine::Node& monkey) = 0;
};
