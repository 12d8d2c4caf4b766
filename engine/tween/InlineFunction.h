#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity>
class InlineFunction;

// A callable kept inside the object itself: no heap, ever. It takes lambdas whose captures fit
// in `Capacity` bytes and are trivially copyable (pointers, references, numbers, Refs, handles),
// so tween records can be copied and reused as plain memory. A capture that does not fit, or
// that owns memory (a std::string, a std::function), is refused at compile time.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}  // NOLINT: implicit like a function pointer

  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                              std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  InlineFunction(F&& f) {  // NOLINT: implicit so that a lambda can be passed directly
    using Fn = std::decay_t<F>;
    static_assert(sizeof(Fn) <= Capacity, "callable too large: capture less (a pointer or a Ref)");
    static_assert(alignof(Fn) <= alignof(void*), "callable needs a stricter alignment");
    static_assert(std::is_trivially_copyable_v<Fn> && std::is_trivially_destructible_v<Fn>,
                  "callable owns resources: capture pointers, numbers or Refs only");
    ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
    call_ = [](void* storage, Args... args) -> R {
      return (*std::launder(static_cast<Fn*>(storage)))(std::forward<Args>(args)...);
    };
  }

  explicit operator bool() const { return call_ != nullptr; }
  R operator()(Args... args) const { return call_(storage_, std::forward<Args>(args)...); }

 private:
  alignas(void*) mutable unsigned char storage_[Capacity] = {};
  R (*call_)(void*, Args...) = nullptr;
};

}  // namespace engine
