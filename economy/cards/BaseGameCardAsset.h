#pragma once

#include <cstdint>
#include <string>

#include "economy/cards/BaseCardAsset.h"

namespace flipride {

// The game's card configuration: the card's name, where and how it can be
// obtained, the world it belongs to and its image (the name of a shape
// sprite).
class BaseGameCardAsset : public CardSystem::BaseCardAsset {
 public:
  // A localisation term; when empty, `label` (a single space hides the
  // label), else the asset's name.
  std::string localizedLabel;
  std::string label;
  // Random drops and rewards may give the card.
  bool canDropRandomly = false;
  // Obtained only in a limited way (time-limited, event, purchase).
  bool isLimited = false;
  // Hidden while the player has no copy.
  bool hiddenByDefault = false;
  // The 1-based world in which the card becomes available.
  std::int32_t world = 1;
  std::string image;

  template <class V>
  void Fields(V& v) {
    BaseCardAsset::Fields(v);
    v("localizedLabel", localizedLabel);
    v("label", label);
    v("canDropRandomly", canDropRandomly);
    v("isLimited", isLimited);
    v("hiddenByDefault", hiddenByDefault);
    v("world", world, engine::FieldFlags::Positive | engine::AtMostTenTo(2));
    v("image", image);
  }

  bool IsLimitedCard() const { return isLimited; }
  bool CanDropRandomly() const { return canDropRandomly; }
  bool IsHiddenByDefault() const { return hiddenByDefault; }
  // 0-based.
  std::int32_t UnlocksInWorld() const { return world - 1; }
  std::int32_t UnlocksInWorldUI() const { return world; }
  const std::string& Image() const { return image; }
  std::string Label() const {
    if (!localizedLabel.empty()) return localizedLabel;
    return label.empty() ? name() : label;
  }
  bool IsValid() const override { return true; }
};

}  // namespace flipride
