/*
 * Turns a graph file or JSON text into a shared immutable graph: fromFile() reads the whole file
 * and passes it to fromJson(), which leaves the parsing to AnimationGraphParser.
 */
#include "engine/anim/AnimationGraph.h"

#include <fstream>
#include <sstream>

#include "engine/anim/AnimationGraphError.h"
#include "engine/anim/AnimationGraphParser.h"

namespace engine {

const char* AnimationGraph::typeName(ParameterType type) {
  switch (type) {
    case ParameterType::Float:
      return "float";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value outside the enum; it gives every path a string to return.
  return "float";
}

std::shared_ptr<const AnimationGraph> AnimationGraph::fromFile(const std::string& path,
                                                               const StateHookRegistry& hooks) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AnimationGraphError(path, "file", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // The path becomes the graph's source, so errors and controller warnings name the file.
  return fromJson(text.str(), hooks, path);
}

std::shared_ptr<const AnimationGraph> AnimationGraph::fromJson(std::string_view json, const StateHookRegistry& hooks,
                                                               std::string source) {
  return AnimationGraphParser(std::move(source), hooks).parse(json);
}

}  // namespace engine
