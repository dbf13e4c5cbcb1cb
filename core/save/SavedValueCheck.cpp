/*
 * Formats floating values for log lines, so 0.1f prints as 0.100000001.
 */
#include "core/save/SavedValueCheck.h"

#include <cstdio>

namespace ZK::SaveSystem {

std::string SavedValueCheck::FormatDouble(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

}  // namespace ZK::SaveSystem
