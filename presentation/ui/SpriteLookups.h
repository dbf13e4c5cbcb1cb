#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace ZK::UI_Kit::Sprites::Lookups {

template <class K, class V>
struct Lookup {
  K Key{};
  V Value{};

  template <class Visitor>
  void Fields(Visitor& v) {
    v("Key", Key);
    v("Value", Value);
  }
};

using SpriteLookup = Lookup<std::int32_t, engine::Ref<engine::Sprite>>;
using AtlasAbbreviations = Lookup<std::string, std::string>;

// A sprite for a value: the lookup with the largest threshold not above it.
class SpriteByValue : public engine::Asset {
 public:
  engine::Ref<engine::Sprite> defaultTexture;
  std::vector<SpriteLookup> lookups;

  template <class V>
  void Fields(V& v) {
    v("defaultTexture", defaultTexture);
    v("lookups", lookups);
  }

  // `defaultTexture` when every threshold is above the value (the first of
  // equal thresholds wins).
  engine::Sprite* Get(std::int32_t value) const;
};

// Sprite names of a rich text's atlas by short key (the shop writes prices
// with a sprite tag whose name comes from here).
class AtlasLookups : public engine::Asset {
 public:
  engine::Ref<engine::SpriteAtlas> atlas;
  std::vector<AtlasAbbreviations> lookups;

  template <class V>
  void Fields(V& v) {
    v("atlas", atlas);
    v("lookups", lookups);
  }

  // The value of the first lookup of that key; empty for none.
  std::string Get(const std::string& key) const;
  // Adds, in atlas order, a lookup (key = value = the name) for every sprite
  // whose name no lookup has as its value yet.
  void AddAllFromAtlas();
};

}  // namespace ZK::UI_Kit::Sprites::Lookups
