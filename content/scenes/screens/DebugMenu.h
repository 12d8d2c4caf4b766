#pragma once

namespace engine {
class Node;
}

namespace screens {

// The hidden debug menu over every screen (Shift + D, or three fingers, held for 5 s): the
// progress values with steppers, the buddha and exhibition flags, counts to add, and the end
// of the session, a restart, a new draw of visitors and a reset of everything.
void buildDebugMenu(engine::Node& canvas);

}  // namespace screens
