#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

// One line of an input script, parsed. Only the fields of its kind are meaningful.
struct ScriptStep {
  enum class Kind {
    Button,       // down / up: the game's one button
    Pointer,      // pointer X Y
    Key,          // key NAME down|up
    Wait,         // wait SECONDS
    Frames,       // frames N
    UntilCount,   // until count >= N
    UntilState,   // until state NODE STATE [>= T]
    UntilScreen,  // until screen NAME
    Focus,        // focus lost|gained
    Pause,        // pause on|off
    Quit,
  };

  Kind kind = Kind::Quit;
  int line = 0;
  std::string source;  // the line as written, comment removed, for messages

  bool on = false;  // Button, Key: down; Focus: gained; Pause: on
  Vec2 pointer;
  KeyCode key = KeyCode::None;
  std::string keyName;
  double seconds = 0;       // Wait
  std::int64_t number = 0;  // Frames; UntilCount: the count to reach
  std::string node;         // UntilState
  std::string state;        // UntilState
  std::string screen;       // UntilScreen
  std::optional<double> minNormalizedTime;  // UntilState
  double within = 120;      // every until: seconds of run time before it gives up

  bool isUntil() const { return kind == Kind::UntilCount || kind == Kind::UntilState || kind == Kind::UntilScreen; }
};

}  // namespace engine
