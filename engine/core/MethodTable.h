#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// The argument an operation called by name may take: clip events carry one of these.
struct MethodArg {
  float floatValue = 0;
  int intValue = 0;
  std::string stringValue;
};

// Names a class's operations so that delayed calls and clip events can call them by name.
class MethodTable {
 public:
  using Call = void (*)(Component&, const MethodArg&);
  struct Entry {
    std::string_view name;
    Call call;
  };

  MethodTable(std::initializer_list<Entry> entries) : entries_(entries) {}
  const Entry* find(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

namespace detail {
template <class M>
struct MemberTraits;
template <class C, class R>
struct MemberTraits<R (C::*)()> {
  using Class = C;
  using Arg = void;
};
template <class C, class R, class A>
struct MemberTraits<R (C::*)(A)> {
  using Class = C;
  using Arg = std::remove_cvref_t<A>;
};
}  // namespace detail

// Adapts a member function of no argument, or of one float, int or string argument.
template <auto Member>
void methodThunk(Component& component, const MethodArg& arg) {
  using Traits = detail::MemberTraits<decltype(Member)>;
  auto& self = static_cast<typename Traits::Class&>(component);
  if constexpr (std::is_void_v<typename Traits::Arg>) {
    (self.*Member)();
  } else if constexpr (std::is_same_v<typename Traits::Arg, float>) {
    (self.*Member)(arg.floatValue);
  } else if constexpr (std::is_same_v<typename Traits::Arg, int>) {
    (self.*Member)(arg.intValue);
  } else {
    (self.*Member)(arg.stringValue);
  }
}

}  // namespace engine

// Declares a component class's name. Put it first in the class body.
#define CP_COMPONENT(Class)                                  \
 public:                                                     \
  static constexpr std::string_view kClassName = #Class;     \
  std::string_view className() const override { return kClassName; }

// Declares the operations a class offers by name: CP_METHODS(Foo, CP_METHOD(Foo, bar), ...).
#define CP_METHOD(Class, name) ::engine::MethodTable::Entry{#name, &::engine::methodThunk<&Class::name>}
#define CP_METHODS(Class, ...)                                   \
  const ::engine::MethodTable* methodTable() const override {    \
    static const ::engine::MethodTable table{__VA_ARGS__};       \
    return &table;                                               \
  }
