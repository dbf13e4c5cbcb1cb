#pragma once

#include <string>
#include <typeindex>

namespace ZK {

// The C++ name of a type without its namespaces, as messages show it
// ("ZK::TutorialService" -> "TutorialService"; template arguments stay).
std::string ShortTypeName(std::type_index type);

}  // namespace ZK
