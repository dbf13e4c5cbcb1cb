#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, back to front. Renderers name theirs; a
// renderer on an earlier layer is drawn before (under) one on a later layer,
// whatever their orders. "Default" is always there.
class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  // Replaces the list; "Default" is put first when it is missing.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  // Position in the list, or -1 for a name that is not a layer.
  static int ValueOf(std::string_view name);
  // Back to the single "Default" layer.
  static void ResetToDefault();
};

}  // namespace engine
