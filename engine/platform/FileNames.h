#pragma once

#include <string_view>

namespace engine {

// A name that stays inside the folder it is joined to: not empty, no '/',
// not "." or "..", no NUL. What settings and callers may name a file by.
inline bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace engine
