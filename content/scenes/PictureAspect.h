#pragma once
#include "game/display/AspectRatio.h"

// The aspect range the picture is shown at without bars (5:4 to 2.2:1, phones alike), shared by
// the stage camera and the screens over it so both frame the same box.
inline const AspectRatioClampSettings kPictureAspect{};
