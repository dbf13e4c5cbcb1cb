#pragma once

#include <string_view>
#include <type_traits>

#include "engine/asset/JsonFieldReader.h"

namespace flipride {

// For a configured list that the feature cannot work without: when `v` is
// reading configuration, an empty (or absent) list is a load error naming
// the field. Other visitors pass through.
template <class V, class List>
void RequireEntries(V& v, std::string_view field, const List& list) {
  if constexpr (std::is_same_v<V, engine::JsonFieldReader>) {
    if (list.empty()) v.context().Error(engine::jsonread::Child(v.path(), field), "needs at least one entry");
  }
}

}  // namespace flipride
