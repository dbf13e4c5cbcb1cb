#pragma once

#include <string>
#include <typeindex>
#include <utility>

namespace ZK {

// A type and a description of one of its members, for editor tooling.
class MemberTypeInfo {
 public:
  MemberTypeInfo(std::type_index type_, std::string memberInfo_) : type(type_), memberInfo(std::move(memberInfo_)) {}

  std::type_index type;
  std::string memberInfo;
};

}  // namespace ZK
