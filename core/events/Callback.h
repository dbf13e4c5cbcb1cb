#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace ZK {

namespace detail {
template <class... T>
struct CallbackKind {
  static constexpr char id = 0;
};
std::uint64_t NextCallbackId() noexcept;
}  // namespace detail

// A listener with an identity: a target object and a method. Two callbacks
// are equal when both are the same; a free function has no target.
//
//   Callback<>{this, &Hud::OnRunStarted}          member function
//   Callback<>{&OnQuit}                           free function
//   Callback<int>::Bind(this, [this](int s) {..}) callable owned by `this`:
//                                                 identity is the owner and the
//                                                 lambda expression
//   Callback<>::From([] {..})                     callable whose identity is the
//                                                 returned value (and its copies)
//
// Calling allocates nothing; only Bind and From allocate, once, to hold the
// callable.
template <class... Args>
class Callback {
 public:
  constexpr Callback() noexcept = default;
  constexpr Callback(std::nullptr_t) noexcept {}

  Callback(void (*function)(Args...)) noexcept {
    if (function == nullptr) return;
    invoke_ = &InvokeFree;
    kind_ = &detail::CallbackKind<void (*)(Args...)>::id;
    std::memcpy(method_, &function, sizeof function);
  }

  template <class Target, class Class, class Method>
  requires std::is_function_v<Method> && std::is_base_of_v<Class, std::remove_cv_t<Target>> &&
      std::is_invocable_v<Method Class::*, Target*, Args...>
      Callback(Target* target, Method Class::*method)
  noexcept {
    using Pointer = Method Class::*;
    static_assert(sizeof(Pointer) <= kMethodSize);
    if (target == nullptr || method == nullptr) return;
    invoke_ = &InvokeMember<std::conditional_t<std::is_const_v<Target>, const Class, Class>, Pointer>;
    kind_ = &detail::CallbackKind<Class, Pointer>::id;
    target_ = static_cast<const Class*>(target);
    std::memcpy(method_, &method, sizeof method);
  }

  template <class F>
  requires std::is_invocable_v < std::decay_t<F>
  &, Args... > static Callback Bind(const void* owner, F&& function) {
    using Stored = std::decay_t<F>;
    Callback c;
    c.invoke_ = &InvokeStored<Stored>;
    c.kind_ = &detail::CallbackKind<Stored>::id;
    c.target_ = owner;
    c.state_ = std::make_shared<Stored>(std::forward<F>(function));
    return c;
  }

  template <class F>
  requires std::is_invocable_v < std::decay_t<F>
  &, Args... > static Callback From(F&& function) {
    Callback c = Bind(nullptr, std::forward<F>(function));
    const std::uint64_t id = detail::NextCallbackId();
    std::memcpy(c.method_, &id, sizeof id);
    return c;
  }

  explicit operator bool() const noexcept { return invoke_ != nullptr; }
  const void* target() const noexcept { return target_; }

  bool operator==(const Callback& other) const noexcept {
    return kind_ == other.kind_ && target_ == other.target_ && std::memcmp(method_, other.method_, kMethodSize) == 0;
  }
  bool operator==(std::nullptr_t) const noexcept { return invoke_ == nullptr; }

  // Calling an empty callback does nothing.
  void operator()(Args... args) const {
    if (invoke_ != nullptr) invoke_(*this, std::forward<Args>(args)...);
  }

 private:
  static constexpr std::size_t kMethodSize = 2 * sizeof(void*);
  using Invoker = void (*)(const Callback&, Args&&...);

  static void InvokeFree(const Callback& self, Args&&... args) {
    void (*function)(Args...);
    std::memcpy(&function, self.method_, sizeof function);
    function(std::forward<Args>(args)...);
  }

  template <class Class, class Pointer>
  static void InvokeMember(const Callback& self, Args&&... args) {
    Pointer method;
    std::memcpy(&method, self.method_, sizeof method);
    Class* object = static_cast<Class*>(const_cast<void*>(self.target_));
    (object->*method)(std::forward<Args>(args)...);
  }

  template <class Stored>
  static void InvokeStored(const Callback& self, Args&&... args) {
    (*static_cast<Stored*>(self.state_.get()))(std::forward<Args>(args)...);
  }

  Invoker invoke_ = nullptr;
  const void* kind_ = nullptr;
  const void* target_ = nullptr;
  alignas(void*) unsigned char method_[kMethodSize] = {};
  std::shared_ptr<void> state_;
};

}  // namespace ZK
