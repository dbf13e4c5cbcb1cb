#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/BaseAssetCollection.h"
#include "core/lifecycle/TypeNames.h"
#include "engine/object/Ref.h"

namespace ZK {

// A configured list of assets of one kind; slots may be empty.
template <class TItem>
class ObjectCollection : public BaseAssetCollection {
 public:
  using Item = TItem;

  // The editor folder of the items, below the project's asset root.
  std::string folder = "Game";
  // Absent when the file gives none (or null).
  std::optional<std::vector<engine::Ref<TItem>>> assets;

  template <class V>
  void Fields(V& v) {
    BaseAssetCollection::Fields(v);
    v("folder", folder);
    v("assets", assets);
  }

  std::string RelativeFolderPath() const { return "Assets/" + folder; }
  // The collection's run-time type name: the category of its messages.
  std::string GenericTypeName() const { return ShortTypeName(typeid(*this)); }
};

}  // namespace ZK
