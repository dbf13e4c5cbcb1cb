/*
 * Holds one program-wide list of layer names in which a name's index is its depth, so replacing
 * the list can change what ValueOf returns for a name.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> list{SortingLayers::kDefault};
  return list;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
  List() = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() { return List(); }

int SortingLayers::ValueOf(std::string_view name) {
  const auto& l = List();
  // With a duplicated name the first position wins.
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void SortingLayers::ResetToDefault() { List() = {kDefault}; }

}  // namespace engine
