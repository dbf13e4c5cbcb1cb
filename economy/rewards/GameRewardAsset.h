#pragma once

#include <optional>
#include <string>

#include "economy/rewards/RewardAsset.h"
#include "engine/math/Color.h"

namespace flipride {

// What a reward shows the player.
struct RewardVisuals {
  // The name of the reward's image.
  std::string mainImage;
  engine::Color color = engine::Color::white();
  // Empty shows the unique name; a single space shows nothing visible.
  std::string label;

  template <class V>
  void Fields(V& v) {
    v("mainImage", mainImage);
    v("color", color);
    v("label", label);
  }
};

// The base of the game's reward kinds: the id is made once from the unique
// name and kept.
class GameRewardAsset : public RewardAsset {
 public:
  RewardVisuals visuals;

  template <class V>
  void Fields(V& v) {
    RewardAsset::Fields(v);
    v("visuals", visuals);
  }

  ZK::RewardID UniqueID() const override {
    if (!id_) id_ = ZK::RewardID(UniqueName());
    return *id_;
  }
  ZK::RewardID RewardID() const { return UniqueID(); }
  const std::string& MainImage() const { return visuals.mainImage; }
  const engine::Color& Color() const { return visuals.color; }
  virtual std::string Label() const { return visuals.label.empty() ? UniqueName() : visuals.label; }

 private:
  mutable std::optional<ZK::RewardID> id_;
};

}  // namespace flipride
