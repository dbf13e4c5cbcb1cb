#pragma once

#include <concepts>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/ArgumentException.h"

namespace ZK {

// A dictionary stored in configuration assets as two parallel lists, key i
// beside value i. The game's named forms derive from it (e.g.
// `struct LevelDifficultyTime : InspectorSerializedDictionary<LevelDifficulty, float> {}`).
template <class TKey, class TValue>
class InspectorSerializedDictionary : public std::map<TKey, TValue> {
 public:
  using Map = std::map<TKey, TValue>;

  // Only carry the entries through serialisation.
  std::vector<TKey> keyData;
  std::vector<TValue> valueData;

  // Refills both lists from the entries, in the dictionary's order.
  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : static_cast<const Map&>(*this)) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  // Rebuilds the entries from the lists (a repeated key keeps its last
  // value, surplus keys or values are ignored), then clears the lists.
  void OnAfterDeserialize() {
    Rebuild();
    keyData.clear();
    valueData.clear();
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = this->find(key);
    if (it == this->end()) return false;
    value = it->second;
    return true;
  }

  // Every walk (reading, writing, copying, remapping references) goes
  // through the lists: they are refilled first and the entries rebuilt from
  // them afterwards. They stay filled, since a copy reads the source's lists
  // after its walk has ended.
  template <class V>
  void Fields(V& v) {
    OnBeforeSerialize();
    v("keyData", keyData);
    v("valueData", valueData);
    Rebuild();
  }

 private:
  // True when the lists hold exactly the entries, so a walk that only read
  // them leaves the entries (and references to them) untouched.
  bool ListsMatchEntries() const {
    if constexpr (std::equality_comparable<TKey> && std::equality_comparable<TValue>) {
      if (keyData.size() != this->size() || valueData.size() != this->size()) return false;
      std::size_t i = 0;
      for (const auto& [key, value] : static_cast<const Map&>(*this)) {
        if (!(keyData[i] == key) || !(valueData[i] == value)) return false;
        ++i;
      }
      return true;
    } else {
      return false;
    }
  }

  void Rebuild() {
    if (ListsMatchEntries()) return;
    Map& entries = *this;
    entries.clear();
    std::size_t n = keyData.size() < valueData.size() ? keyData.size() : valueData.size();
    for (std::size_t i = 0; i < n; ++i) {
      if constexpr (requires { keyData[i] == nullptr; }) {
        if (keyData[i] == nullptr) throw ArgumentNullException("key");
      }
      entries.insert_or_assign(keyData[i], valueData[i]);
    }
  }
};

}  // namespace ZK
