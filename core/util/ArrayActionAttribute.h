#pragma once

#include <string>
#include <utility>

namespace ZK {

// Inspector mark: the field picks from the entries of the named array.
struct ArrayActionAttribute {
  std::string propertyArrayName;
  explicit ArrayActionAttribute(std::string arrayName) : propertyArrayName(std::move(arrayName)) {}
};

}  // namespace ZK
