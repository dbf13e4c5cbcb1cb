/*
 * Finds a sprite for a number by threshold and a sprite name for a short key, each by scanning its
 * whole lookup list, so the lists need no sorting.
 */
#include "presentation/ui/SpriteLookups.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace ZK::UI_Kit::Sprites::Lookups {

engine::Sprite* SpriteByValue::Get(std::int32_t value) const {
  const SpriteLookup* best = nullptr;
  for (const SpriteLookup& l : lookups) {
    // With keys 0, 10 and 50, the value 20 passes 0 and 10 and keeps 10; the strict comparison
    // leaves the first of equal keys in place.
    if (l.Key <= value && (best == nullptr || l.Key > best->Key)) best = &l;
  }
  return best ? best->Value.Get() : defaultTexture.Get();
}

std::string AtlasLookups::Get(const std::string& key) const {
  for (const AtlasAbbreviations& l : lookups) {
    if (l.Key == key) return l.Value;
  }
  return {};
}

void AtlasLookups::AddAllFromAtlas() {
  const engine::SpriteAtlas* a = atlas.Get();
  if (a == nullptr) return;
  for (const engine::Ref<engine::Sprite>& s : a->sprites) {
    if (!s) continue;
    const std::string& name = s->name();
    const bool known =
        std::any_of(lookups.begin(), lookups.end(), [&](const AtlasAbbreviations& l) { return l.Value == name; });
    if (!known) lookups.push_back({name, name});
  }
}

}  // namespace ZK::UI_Kit::Sprites::Lookups
