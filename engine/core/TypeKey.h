#pragma once

namespace engine {

// A key unique to class T within the program: the address of a constant that exists once per
// class. Comparing two keys is one pointer compare, where dynamic_cast or typeid equality walk
// type information and compare names.
template <class T>
const void* typeKey() {
  static const char key = 0;
  return &key;
}

}  // namespace engine
