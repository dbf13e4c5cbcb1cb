#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "core/lifecycle/IMarmoService.h"
#include "core/lifecycle/TypeNames.h"

namespace ZK {

// A type to look services up by: a base class or interface matches every
// service that derives from it. One object per T, made on first use.
struct ServiceType {
  std::string name;  // short type name, for messages
  bool (*matches)(const IMarmoService& service) = nullptr;

  template <class T>
  static const ServiceType& Of() {
    static const ServiceType type{ShortTypeName(typeid(T)), &Matches<T>};
    return type;
  }

 private:
  template <class T>
  static bool Matches(const IMarmoService& service) {
    if constexpr (std::is_base_of_v<T, IMarmoService>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&service) != nullptr;
    }
  }
};

}  // namespace ZK
