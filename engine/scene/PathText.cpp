/*
 * Turns outline text into path calls, one command letter at a time. Cursor holds the read
 * position; parsePathText takes a letter, then asks the cursor for exactly the numbers that letter
 * needs. Numbers never repeat a command implicitly: in "L 1 2 3 4" the 3 is read as an unknown
 * command. On failure the path keeps whatever was added before the problem.
 */
#include "engine/scene/PathText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  void skipSeparators() {
    while (pos_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ','))
      ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= text_.size();
  }
  char peek() const { return text_[pos_]; }
  // Call only after atEnd() has returned false, as there is no bounds check here.
  char take() { return text_[pos_++]; }
  bool number(float& out) {
    skipSeparators();
    if (pos_ >= text_.size()) return false;
    // strtod stops at the first character that is not part of the number; the buffer is
    // bounded by a copy of the one token so that it never reads past the text.
    std::size_t end = pos_;
    // A sign does not end a token, so "10-5" is gathered whole and then refused; "10 -5" reads as
    // two numbers. A command letter does end it, so "20L30" needs no space.
    while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.' ||
                                  text_[end] == '-' || text_[end] == '+' || text_[end] == 'e'))
      ++end;
    const std::string token(text_.substr(pos_, end - pos_));
    char* stop = nullptr;
    const double value = std::strtod(token.c_str(), &stop);
    // The empty check matters: strtod on an empty string stops at its end, which would otherwise
    // pass as zero.
    if (token.empty() || stop != token.c_str() + token.size() || !std::isfinite(value)) return false;
    out = static_cast<float>(value);
    pos_ = end;
    return true;
  }
  bool point(render::Point& out) { return number(out.x) && number(out.y); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

bool parsePathText(std::string_view text, render::Path& out, std::string& problem) {
  Cursor in(text);
  out.clear();
  bool started = false;
  int commands = 0;
  while (!in.atEnd()) {
    const char command = in.take();
    render::Point a, b, c;
    bool ok = true;
    // Before the first M, an unknown letter gets this message too, not the one for unknown
    // commands.
    if (command != 'M' && !started && command != 'Z') {
      problem = "an outline starts with M";
      return false;
    }
    switch (command) {
      case 'M': ok = in.point(a); if (ok) out.moveTo(a); started = true; break;
      case 'L': ok = in.point(a); if (ok) out.lineTo(a); break;
      case 'Q': ok = in.point(a) && in.point(b); if (ok) out.quadTo(a, b); break;
      case 'C': ok = in.point(a) && in.point(b) && in.point(c); if (ok) out.cubicTo(a, b, c); break;
      case 'Z': if (started) out.close(); break;
      default:
        problem = std::string("unknown command '") + command + "' (M, L, Q, C or Z)";
        return false;
    }
    if (!ok) {
      problem = std::string("command ") + command + " needs " +
                (command == 'C' ? "six" : command == 'Q' ? "four" : "two") + " numbers";
      return false;
    }
    ++commands;
  }
  // Empty text ends here, as does a lone "M 0 0", which counts one command.
  if (!started || commands < 2) {
    problem = "an outline needs M and at least one more command";
    return false;
  }
  return true;
}

}  // namespace engine
