#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/ObjectCollection.h"
#include "core/collections/UniqueID.h"
#include "core/log/DevLog.h"
#include "engine/object/Ref.h"

namespace ZK {

// AssetCollection<TKey, TItem>: id-to-asset lookup over an ObjectCollection,
// built by Initialize(). An invalid or repeated id is reported and left out,
// so the first asset with an id (in array order) wins. Keys, values and
// iteration follow the order in which entries were added.
//
// AssetCollection<TKey, TItem, TCollection>: the form a collection type
// derives from; initialising it also makes it the Instance of TCollection,
// and the id kind's AllKeys lists its ids.
template <class TKey, class TItem, class... TCollection>
class AssetCollection;

template <class TKey, class TItem>
class AssetCollection<TKey, TItem> : public ObjectCollection<TItem> {
 public:
  using Key = TKey;

  void Initialize() override { RebuildLookups(); }

  virtual void RebuildLookups();
  // Stores a present item with a valid id under its id, replacing an entry
  // with an equal id in its place.
  virtual void AddLookup(TItem* item);
  virtual void RemoveLookup(const TKey& key);

  bool TryGetItem(const TKey& key, TItem*& item) const;
  TItem* Find(const TKey& key) const {
    TItem* item = nullptr;
    TryGetItem(key, item);
    return item;
  }
  bool Contains(const TKey& key) const { return index_.count(key) > 0; }
  std::size_t Count() const { return entries_.size(); }

  std::vector<TKey> Keys() const;
  std::vector<TItem*> Values() const;
  std::vector<std::string> UniqueNames() const;

  // Walks the lookup's entries (not the configured array).
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 protected:
  struct Entry {
    TKey key;
    engine::Ref<TItem> item;
  };

 private:
  void ReindexFrom(std::size_t first);

  std::vector<Entry> entries_;
  std::unordered_map<TKey, std::size_t> index_;
};

template <class TKey, class TItem, class TCollection>
class AssetCollection<TKey, TItem, TCollection> : public AssetCollection<TKey, TItem> {
 public:
  // The collection most recently initialised; null before.
  static TCollection* Instance() { return instance_.Get(); }

  void Initialize() override {
    instance_ = static_cast<TCollection*>(this);
    if constexpr (requires { TKey::keySource; }) {
      TKey::keySource = [] {
        TCollection* c = Instance();
        return c ? c->UniqueNames() : std::vector<std::string>{};
      };
    }
    AssetCollection<TKey, TItem>::Initialize();
  }

 private:
  static inline engine::Ref<TCollection> instance_;
};

// ---- implementation ----

template <class TKey, class TItem>
void AssetCollection<TKey, TItem>::RebuildLookups() {
  entries_.clear();
  index_.clear();
  const std::string category = this->GenericTypeName();
  if (!this->assets) {
    DevLog::LogWarning(this, category, "is Empty");
    return;
  }
  DevLog::Log(this, category, "Rebuilding lookup tables");
  const auto& list = *this->assets;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TItem* asset = list[i].Get();
    if (!asset) continue;
    const TKey id = asset->UniqueID();
    if (!id.IsValid()) {
      DevLog::LogError(this, category, "Invalid UniqueID for asset: {0}", i);
      continue;
    }
    if (index_.count(id) > 0) {
      DevLog::LogError(this, category, "Duplicate Item ID at index: {0} - {1} found in assets! ", i, id.UniqueName());
      continue;
    }
    AddLookup(asset);
  }
}

template <class TKey, class TItem>
void AssetCollection<TKey, TItem>::AddLookup(TItem* item) {
  if (!item) return;
  TKey id = item->UniqueID();
  if (!id.IsValid()) return;
  auto it = index_.find(id);
  if (it != index_.end()) {
    entries_[it->second].item = item;
    return;
  }
  index_.emplace(id, entries_.size());
  entries_.push_back(Entry{std::move(id), engine::Ref<TItem>(item)});
}

template <class TKey, class TItem>
void AssetCollection<TKey, TItem>::RemoveLookup(const TKey& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return;
  const std::size_t position = it->second;
  index_.erase(it);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  ReindexFrom(position);
}

template <class TKey, class TItem>
void AssetCollection<TKey, TItem>::ReindexFrom(std::size_t first) {
  for (std::size_t i = first; i < entries_.size(); ++i) index_[entries_[i].key] = i;
}

template <class TKey, class TItem>
bool AssetCollection<TKey, TItem>::TryGetItem(const TKey& key, TItem*& item) const {
  item = nullptr;
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  item = entries_[it->second].item.Get();
  return item != nullptr;
}

template <class TKey, class TItem>
std::vector<TKey> AssetCollection<TKey, TItem>::Keys() const {
  std::vector<TKey> keys;
  keys.reserve(entries_.size());
  for (const Entry& e : entries_) keys.push_back(e.key);
  return keys;
}

template <class TKey, class TItem>
std::vector<TItem*> AssetCollection<TKey, TItem>::Values() const {
  std::vector<TItem*> values;
  values.reserve(entries_.size());
  for (const Entry& e : entries_) {
    if (TItem* item = e.item.Get()) values.push_back(item);
  }
  return values;
}

template <class TKey, class TItem>
std::vector<std::string> AssetCollection<TKey, TItem>::UniqueNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& e : entries_) names.push_back(e.key.UniqueName());
  return names;
}

}  // namespace ZK
