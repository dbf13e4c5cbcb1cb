/*
 * Demangles a type's name through the C++ ABI and strips its namespaces; if demangling fails, the
 * raw name is used.
 */
#include "core/lifecycle/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ZK {

std::string ShortTypeName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const std::size_t angle = full.find('<');
  // Looks only before the first '<': "a::Box<b::C>" gives "Box<b::C>", not "C>".
  const std::size_t colons = full.substr(0, angle).rfind("::");
  return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace ZK
