#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// An authored data file (a graph, a puppet, a table) that cannot be used. The message reads
// "FILE: ENTRY: PROBLEM" so that start-up can stop with it as it stands.
class DataFileError : public std::runtime_error {
 public:
  DataFileError(const std::string& file, const std::string& entry, const std::string& problem)
      : std::runtime_error(file + ": " + entry + ": " + problem), file_(file), entry_(entry) {}
  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }

 private:
  std::string file_;
  std::string entry_;
};

}  // namespace engine
