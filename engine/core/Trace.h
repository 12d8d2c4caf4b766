#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Time;

// The headless trace: one JSON object a line, {"f":frame,"t":seconds,"ev":name,...fields}.
// Tools and tests read it, so event and field names are stable. Writing an event when no
// trace is open costs one branch; an open trace reuses one line buffer.
class Trace {
 public:
  class Line {
   public:
    ~Line();
    Line& str(std::string_view key, std::string_view value);
    Line& num(std::string_view key, std::int64_t value);
    Line& num(std::string_view key, int value) { return num(key, static_cast<std::int64_t>(value)); }
    Line& num(std::string_view key, double value);
    Line& num(std::string_view key, float value) { return num(key, static_cast<double>(value)); }
    Line& flag(std::string_view key, bool value);
    // A JSON array of numbers, e.g. a position: "pointer":[320,180].
    Line& nums(std::string_view key, std::initializer_list<double> values);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

   private:
    friend class Trace;
    explicit Line(Trace* trace) : trace_(trace) {}
    void key(std::string_view k);
    Trace* trace_;
  };

  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Opens FILE for writing, "-" for standard output. False when it cannot be created.
  bool open(const std::string& path);
  // Flushes and closes the trace. False when any line since open() could not be written
  // (a full disk, a closed pipe); a trace with holes must not pass for a whole one.
  bool close();
  bool enabled() const { return out_ != nullptr; }
  void setClock(const Time* time) { time_ = time; }

  Line event(std::string_view name);

  // Appends `text` to `out` as a JSON string literal, quotes included.
  static void appendJsonString(std::string& out, std::string_view text);

 private:
  std::FILE* out_ = nullptr;
  bool ownsFile_ = false;
  bool writeFailed_ = false;
  const Time* time_ = nullptr;
  std::string line_;
};

}  // namespace engine
