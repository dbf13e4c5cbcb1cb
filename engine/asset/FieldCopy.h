#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Deep copies and reference remapping through the field declarations: what
// Instantiate does to a component, and what copying a configured value does.
// Owned values (unique_ptr, shared_ptr) are copied, not shared; Ref<T> are
// weak and copied as they are (RemapFieldReferences then points the ones
// into a copied tree at the copies). Undeclared members keep the target's
// own values.

namespace engine {

namespace detail {
// Copies of polymorphic owned values through the type registry; null when
// the dynamic type is not registered under that base.
void* CloneRegisteredValue(std::type_index base, std::type_index dynamicType, const void* source);
bool RemapRegisteredValue(std::type_index base, std::type_index dynamicType, void* value, const CloneContext& context);
void LogUncopyable(std::type_index type);
}  // namespace detail

template <class T>
void CopyFields(const T& from, T& to);
template <class T>
void RemapFieldReferences(T& object, const CloneContext& context);

namespace fieldcopy {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
void CopyValue(const T& from, T& to);

template <class U>
U* CloneOwned(const U& source) {
  if constexpr (std::is_polymorphic_v<U>) {
    const std::type_index dynamicType = typeid(source);
    if (dynamicType != std::type_index(typeid(U))) {
      void* copy = detail::CloneRegisteredValue(typeid(U), dynamicType, &source);
      if (!copy) detail::LogUncopyable(dynamicType);
      return static_cast<U*>(copy);
    }
  }
  if constexpr (std::is_abstract_v<U>) {
    return nullptr;
  } else if constexpr (HasFields<U> && std::is_default_constructible_v<U>) {
    auto copy = std::make_unique<U>();
    CopyFields(source, *copy);
    return copy.release();
  } else if constexpr (std::is_copy_constructible_v<U>) {
    return new U(source);
  } else {
    detail::LogUncopyable(typeid(U));
    return nullptr;
  }
}

template <class T>
void CopyValue(const T& from, T& to) {
  using namespace fieldtraits;
  if constexpr (is_unique_ptr_v<T> || is_shared_ptr_v<T>) {
    if (!from) {
      to.reset();
    } else {
      to = T(CloneOwned(*from));
    }
  } else if constexpr (is_vector_v<T>) {
    if constexpr (std::is_copy_assignable_v<typename T::value_type> && !HasFields<typename T::value_type> &&
                  !is_shared_ptr_v<typename T::value_type>) {
      to = from;
    } else {
      to.clear();
      to.resize(from.size());
      for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i]);
    }
  } else if constexpr (is_std_array_v<T>) {
    for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i]);
  } else if constexpr (is_optional_v<T>) {
    if (!from) {
      to.reset();
    } else {
      CopyValue(*from, to.emplace());
    }
  } else if constexpr (is_string_map_v<T>) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key]);
  } else if constexpr (HasFields<T>) {
    CopyFields(from, to);
  } else if constexpr (std::is_copy_assignable_v<T>) {
    to = from;
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be copied; give it Fields() or a copy");
  }
}

// Walks the source first, keeping each field's address, then the target in
// the same order: both run the same Fields() of the same type.
class AddressCollector {
 public:
  template <class T>
  void operator()(std::string_view, T& value, FieldFlags = FieldFlags::None) {
    addresses.push_back(&value);
  }
  std::vector<const void*> addresses;
};

class FieldCopier {
 public:
  explicit FieldCopier(const std::vector<const void*>& sources) : sources_(sources) {}
  template <class T>
  void operator()(std::string_view, T& value, FieldFlags flags = FieldFlags::None) {
    const void* source = next_ < sources_.size() ? sources_[next_] : nullptr;
    ++next_;
    if (!source || HasFlag(flags, FieldFlags::NoCopy)) return;
    CopyValue(*static_cast<const T*>(source), value);
  }

 private:
  const std::vector<const void*>& sources_;
  size_t next_ = 0;
};

template <class T>
void RemapValue(T& value, const CloneContext& context) {
  using namespace fieldtraits;
  if constexpr (is_ref_v<T>) {
    value = context.Remap(value);
  } else if constexpr (is_unique_ptr_v<T> || is_shared_ptr_v<T>) {
    using U = typename T::element_type;
    if (!value) return;
    if constexpr (std::is_polymorphic_v<U>) {
      const std::type_index dynamicType = typeid(*value);
      if (dynamicType != std::type_index(typeid(U))) {
        detail::RemapRegisteredValue(typeid(U), dynamicType, value.get(), context);
        return;
      }
    }
    RemapValue(*value, context);
  } else if constexpr (is_vector_v<T> || is_std_array_v<T>) {
    if constexpr (!std::is_same_v<typename T::value_type, bool>) {
      for (auto& element : value) RemapValue(element, context);
    }
  } else if constexpr (is_optional_v<T>) {
    if (value) RemapValue(*value, context);
  } else if constexpr (is_string_map_v<T>) {
    for (auto& entry : value) RemapValue(entry.second, context);
  } else if constexpr (HasFields<T>) {
    RemapFieldReferences(value, context);
  }
}

class ReferenceRemapper {
 public:
  explicit ReferenceRemapper(const CloneContext& context) : context_(context) {}
  template <class T>
  void operator()(std::string_view, T& value, FieldFlags = FieldFlags::None) {
    RemapValue(value, context_);
  }

 private:
  const CloneContext& context_;
};

}  // namespace fieldcopy

// Copies every declared field (except NoCopy ones) of `from` into `to`.
template <class T>
void CopyFields(const T& from, T& to) {
  if (&from == &to) return;
  fieldcopy::AddressCollector collector;
  VisitFields(from, collector);
  fieldcopy::FieldCopier copier(collector.addresses);
  VisitFields(to, copier);
}

// Points every Ref in the declared fields that leads into the copied tree at
// its copy; references to outside objects and assets stay.
template <class T>
void RemapFieldReferences(T& object, const CloneContext& context) {
  fieldcopy::ReferenceRemapper remapper(context);
  VisitFields(object, remapper);
}

// A copy of a configured value through its declaration.
template <class T>
T DeepCopy(const T& source) {
  T copy{};
  fieldcopy::CopyValue(source, copy);
  return copy;
}

}  // namespace engine
