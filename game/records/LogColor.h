#pragma once

// A log channel's colour in the editor: red, green, blue and alpha from 0 to 1.
struct LogColor {
  float r = 1, g = 1, b = 1, a = 1;
};
