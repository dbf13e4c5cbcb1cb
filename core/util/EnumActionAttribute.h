#pragma once

#include <typeindex>

namespace ZK {

// Inspector mark: the field picks from the members of the enumeration.
struct EnumActionAttribute {
  std::type_index enumType;
  explicit EnumActionAttribute(std::type_index enumType_) : enumType(enumType_) {}
};

}  // namespace ZK
