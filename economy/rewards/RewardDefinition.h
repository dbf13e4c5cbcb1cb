#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/collections/UniqueID.h"
#include "core/save/JSONUtility.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"
#include "engine/asset/Fields.h"

namespace flipride {

// Where the menu flies a reward in.
enum class UI_RewardType : std::int32_t {
  Endless = 0,
  Challenge = 1,
  BonusRide = 2,
  Level = 3,
  PlayerRank = 4,
  CosmeticLevel = 5,
  Shop = 6,
  GameEvent = 7,
};

ENGINE_ENUM_NAMES(UI_RewardType, Endless, Challenge, BonusRide, Level, PlayerRank, CosmeticLevel, Shop, GameEvent)

// A reward to grant: which reward asset, how much (its meaning belongs to the
// asset; 0 or more), and a parameter for the asset. Granting changes nothing
// here and records nothing: callers that grant once keep their own state.
//
// Configured in assets as "rewardID" (the id text), "amount", "extraData".
// XML: one element "Reward" with the attributes "id", "x" and "data" ("data"
// only when the extra text is not blank); JSON (remote configurations): the
// members "id", "x", "data" in that order, "data" likewise.
class RewardDefinition {
 public:
  static constexpr const char* XmlName = "Reward";

  ZK::RewardID rewardID;
  std::int32_t amount = 0;
  std::string extraData;

  RewardDefinition() = default;
  RewardDefinition(const RewardDefinition&) = default;
  RewardDefinition& operator=(const RewardDefinition&) = default;
  virtual ~RewardDefinition() = default;

  template <class V>
  void Fields(V& v) {
    v("rewardID", rewardID.id);
    v("amount", amount, engine::FieldFlags::NonNegative);
    v("extraData", extraData);
  }

  // The id's text ("- INVALID -" when blank); setting makes a new id.
  std::string ID() const { return rewardID.UniqueName(); }
  void SetID(const std::string& text) { rewardID = ZK::RewardID(text); }
  bool IsValid() const { return rewardID.IsValid(); }

  // Hands the amount and extra data to the reward asset of the id, tagged
  // with `source`. An id that names no asset is logged and grants nothing.
  void GetRewards(const std::string& source) const;

  void WriteXml(ZK::Serialization::XmlWriter& writer) const;
  // A missing or unparsable "x" reads as 0.
  void ReadXml(ZK::Serialization::XmlReader& reader);
  void WriteJson(ZK::Serialization::Json& out) const;
  void ReadJson(const ZK::Serialization::Json& in);
};

// A reward with the place the menu's reward particles start from; that
// place is never written to XML or JSON.
class DirectedRewardDefinition : public RewardDefinition {
 public:
  UI_RewardType rewardType = UI_RewardType::Endless;

  static std::shared_ptr<DirectedRewardDefinition> ConvertReward(const RewardDefinition& definition,
                                                                 UI_RewardType rewardType);
};

}  // namespace flipride
