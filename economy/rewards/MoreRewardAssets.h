#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventAction.h"
#include "economy/rewards/GameRewardAsset.h"
#include "economy/rewards/RewardAsset.h"
#include "economy/rewards/RewardTrack.h"
#include "engine/object/Ref.h"

namespace flipride {

// "Lootbox": queues the box named by the extra data (its id text, matched
// exactly) amount times, with the grant's source as each entry's origin.
class LootboxRewardAsset : public GameRewardAsset {
 public:
  static constexpr const char* LOG_CATEGORY = "LootboxReward";

  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "Lootbox"; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;
};

// "NoAdsReward": announces the purchase of no-ads (the shop records it).
class NoAdsRewardAsset : public RewardAsset {
 public:
  static inline ZK::EventAction NoAdsReward;

  template <class V>
  void Fields(V& v) {
    RewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "NoAdsReward"; }
  void OnGain(std::uint32_t, const std::string&, const std::string&) override { NoAdsReward.Raise(); }
};

// "- None -": grants nothing.
class NoReward : public RewardAsset {
 public:
  template <class V>
  void Fields(V& v) {
    RewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "- None -"; }
  void OnGain(std::uint32_t, const std::string&, const std::string&) override {}
};

// "XP": grants nothing (shown by reward widgets only).
class XPReward : public GameRewardAsset {
 public:
  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "XP"; }
  void OnGain(std::uint32_t, const std::string&, const std::string&) override {}
};

// Named as the asset: advances its target track by a non-zero amount.
class RewardTrackProgress : public GameRewardAsset {
 public:
  engine::Ref<RewardTrack> target;

  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
    v("target", target);
  }

  std::string UniqueName() const override { return name(); }
  void OnGain(std::uint32_t amount, const std::string&, const std::string&) override {
    if (amount != 0 && target) target->HandleProgress(amount);
  }
};

}  // namespace flipride
