#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A puppet or state-map file that cannot be drawn. The message reads "FILE: ENTRY: PROBLEM"
// so that start-up can stop with it as it stands.
class PuppetError : public std::runtime_error {
 public:
  PuppetError(const std::string& file, const std::string& entry, const std::string& problem)
      : std::runtime_error(file + ": " + entry + ": " + problem), file_(file), entry_(entry) {}
  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }

 private:
  std::string file_;
  std::string entry_;
};

}  // namespace engine
