#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

// Weak handle to an Object. It reads as empty (false, Get() == nullptr) as
// soon as the target is destroyed, so components keep these across frames
// instead of raw pointers. Two handles are equal when they read the same
// target; every handle to a destroyed object equals nullptr, like an empty one.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : control_(other.control()) {}

  Ref& operator=(std::nullptr_t) {
    control_.reset();
    return *this;
  }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  // Target, or nullptr once it is destroyed.
  T* Get() const {
    if (!control_ || !control_->target) return nullptr;
    return static_cast<T*>(control_->target);
  }

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  void Reset(T* target = nullptr) {
    if (target) {
      control_ = static_cast<const Object*>(target)->control();
    } else {
      control_.reset();
    }
  }

  // Handle to the same target as another type, or empty when the target is
  // not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  const std::shared_ptr<ObjectControl>& control() const { return control_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(ToObject()) == static_cast<const void*>(other.ToObject());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  const Object* ToObject() const { return control_ ? control_->target : nullptr; }

 private:
  std::shared_ptr<ObjectControl> control_;
};

template <class T>
Ref<T> MakeRef(T* target) {
  return Ref<T>(target);
}

}  // namespace engine
