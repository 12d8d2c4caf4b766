#pragma once
#include <charconv>
#include <cstdint>
#include <string_view>

// A whole number as decimal text in a small buffer, so texts that show numbers every frame
// allocate nothing.
class NumberText {
 public:
  explicit NumberText(std::int64_t value) {
    auto result = std::to_chars(buffer_, buffer_ + sizeof buffer_, value);
    size_ = static_cast<std::size_t>(result.ptr - buffer_);
  }
  std::string_view view() const { return {buffer_, size_}; }

 private:
  char buffer_[24];
  std::size_t size_ = 0;
};
