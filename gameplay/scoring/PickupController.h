#pragma once

#include <cstdint>
#include <vector>

#include "core/values/CurrencyType.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/player/PlayerAudio.h"

namespace flipride {

class RunState;

// Where the run's pickups send their gains: the run's statistics, from
// which the earnings are paid later. Gems collected less than
// `pitchResetTime` of real time apart climb through `softCurrencySounds`
// one step each and stay on its last entry; a longer pause starts at the
// first again. Being an asset, it keeps that sequence for the life of the
// app.
class PickupController : public engine::Asset {
 public:
  static constexpr const char* CATEGORY = "Pickups";

  engine::Ref<flipride::RunState> runState;
  // The gem sounds in rising order; empty plays none.
  std::vector<AudioSampleID> softCurrencySounds;
  float pitchResetTime = 0.5f;
  // Real time since start of the last gem.
  float lastSoftCurrencyTime = 0.0f;
  // Index of the sound played last.
  std::int32_t lastSoftCurrencyCount = 0;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("softCurrencySounds", softCurrencySounds);
    v("pitchResetTime", pitchResetTime, engine::FieldFlags::NonNegative);
    v("lastSoftCurrencyTime", lastSoftCurrencyTime, engine::FieldFlags::NoConfig | engine::FieldFlags::NoSave);
    v("lastSoftCurrencyCount", lastSoftCurrencyCount, engine::FieldFlags::NoConfig | engine::FieldFlags::NoSave);
  }

  // Soft, Hard and Bonus only; any other type is a programming error
  // (ZK::ArgumentException).
  void ProcessCurrencyPickup(CurrencyType type, std::int32_t amount);
  // The same for a pickup collected on the road, whose soft currency also
  // counts as road gems.
  void ProcessRoadPickup(CurrencyType type, std::int32_t amount);

 private:
  void HandleSoftCurrencyPickup(std::int32_t amount);
  void HandleHardCurrencyPickup(std::int32_t amount);
  void HandleBonusCurrencyPickup(std::int32_t amount);
  void PlayNextGemSound();
};

}  // namespace flipride
