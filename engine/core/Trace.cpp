/*
 * Writes events as one JSON object a line to a file or standard output. event() begins a line in
 * the trace's single buffer and returns a Line, whose calls append fields and whose destructor
 * closes the object and writes it out. Because the buffer is shared, one Line must be gone before
 * the next event() starts. With no output open, the Line holds a null trace and its calls do
 * nothing.
 */
#include "engine/core/Trace.h"

#include <cinttypes>
#include <cmath>

#include "engine/core/PrintableText.h"
#include "engine/core/Time.h"

namespace engine {

Trace::~Trace() { close(); }

bool Trace::open(const std::string& path) {
  // Ends an earlier trace and resets writeFailed_, so its failures do not count against the new
  // one.
  close();
  if (path == "-") {
    out_ = stdout;
    ownsFile_ = false;
  } else {
    out_ = std::fopen(path.c_str(), "w");
    ownsFile_ = out_ != nullptr;
  }
  line_.reserve(512);
  return out_ != nullptr;
}

bool Trace::close() {
  bool ok = !writeFailed_;
  if (out_) {
    // fwrite may only fill the stdio buffer, so a full disk can first show up in this flush or in
    // fclose. Standard output is flushed but left open.
    if (std::fflush(out_) != 0 || std::ferror(out_)) ok = false;
    if (ownsFile_ && std::fclose(out_) != 0) ok = false;
  }
  out_ = nullptr;
  ownsFile_ = false;
  writeFailed_ = false;
  return ok;
}

Trace::Line Trace::event(std::string_view name) {
  if (!out_) return Line(nullptr);
  line_.clear();
  char head[64];
  std::int64_t frame = time_ ? time_->frameCount : 0;
  double t = time_ ? time_->unscaledTime : 0.0;
  // Frame 3 at 1.5 seconds begins {"f":3,"t":1.5000,"ev":. The time is unscaled, so it does not
  // depend on timeScale.
  std::snprintf(head, sizeof head, "{\"f\":%" PRId64 ",\"t\":%.4f,\"ev\":", frame, t);
  line_ += head;
  appendJsonString(line_, name);
  return Line(this);
}

void Trace::appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      // Letters pass as they are. A C1 control is escaped like the C0 ones, so that a trace
      // read on a terminal cannot steer it; a byte that is not UTF-8 cannot be in JSON text
      // and becomes U+FFFD.
      char32_t code = 0;
      const std::size_t n = utf8SequenceLength(text, i, code);
      if (n == 0) {
        out += "\\ufffd";
      } else if (code <= 0x9F) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(code));
        out += buf;
      } else {
        out.append(text.substr(i, n));
      }
      // The loop's own step covers one byte: a three-byte letter skips two here.
      if (n > 1) i += n - 1;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void Trace::Line::key(std::string_view k) {
  // A comma can lead each field because event() has already written the first three members.
  trace_->line_ += ',';
  appendJsonString(trace_->line_, k);
  trace_->line_ += ':';
}

Trace::Line& Trace::Line::str(std::string_view k, std::string_view value) {
  if (!trace_) return *this;
  key(k);
  appendJsonString(trace_->line_, value);
  return *this;
}

Trace::Line& Trace::Line::num(std::string_view k, std::int64_t value) {
  if (!trace_) return *this;
  key(k);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%" PRId64, value);
  trace_->line_ += buf;
  return *this;
}

Trace::Line& Trace::Line::num(std::string_view k, double value) {
  if (!trace_) return *this;
  key(k);
  // JSON has no NaN or infinity, so such a value becomes null and the line stays parseable.
  if (!std::isfinite(value)) {
    trace_->line_ += "null";
    return *this;
  }
  char buf[32];
  // Seven significant digits: 1234567.89 is written as 1234568.
  std::snprintf(buf, sizeof buf, "%.7g", value);
  trace_->line_ += buf;
  return *this;
}

Trace::Line& Trace::Line::nums(std::string_view k, std::initializer_list<double> values) {
  if (!trace_) return *this;
  key(k);
  trace_->line_ += '[';
  bool first = true;
  for (double v : values) {
    if (!first) trace_->line_ += ',';
    first = false;
    char buf[32];
    if (std::isfinite(v)) {
      std::snprintf(buf, sizeof buf, "%.7g", v);
      trace_->line_ += buf;
    } else {
      trace_->line_ += "null";
    }
  }
  trace_->line_ += ']';
  return *this;
}

Trace::Line& Trace::Line::flag(std::string_view k, bool value) {
  if (!trace_) return *this;
  key(k);
  trace_->line_ += value ? "true" : "false";
  return *this;
}

Trace::Line::~Line() {
  if (!trace_) return;
  trace_->line_ += "}\n";
  // A destructor cannot return the failure, so it is kept for close() to report.
  if (std::fwrite(trace_->line_.data(), 1, trace_->line_.size(), trace_->out_) != trace_->line_.size())
    trace_->writeFailed_ = true;
}

}  // namespace engine
