#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/TimeSpanSerializable.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "services/conditions/BaseTrovikCondition.h"

namespace flipride {

// Saved as its number.
enum class CrossPromoId : std::int32_t { NONE = 0, SIGN_UP = 1 };
ENGINE_ENUM_NAMES(CrossPromoId, NONE, SIGN_UP)

enum class CrossPromoResponse : std::int32_t { AGREE = 0, DISAGREE = 1, DISAGREE_DONT_ASK = 2 };
ENGINE_ENUM_NAMES(CrossPromoResponse, AGREE, DISAGREE, DISAGREE_DONT_ASK)

// The remote entry: {"percent": 2, "time": 30, "rank": 4}; a missing key
// leaves its value out. `Time` is in minutes.
struct CrossPromoRemoteData {
  std::optional<std::int32_t> Percentage;
  std::optional<std::int32_t> Time;
  std::optional<std::int32_t> Rank;

  // None for the text "null"; a std::exception for text that is no such
  // object.
  static std::optional<CrossPromoRemoteData> Parse(const std::string& text);
};

// The promotion as the popup reads it.
class ICrossPromoDataRO {
 public:
  virtual ~ICrossPromoDataRO() = default;
  virtual CrossPromoId Id() const = 0;
  virtual ZK::TimeSpan Interval() const = 0;
  virtual engine::GameObject* PopupTemplate() const = 0;
  virtual const std::string& URLToOpen() const = 0;
  // A percentage.
  virtual std::int32_t ChanceToEnter() const = 0;
  virtual std::vector<BaseTrovikCondition*> GetConditions() const = 0;
};

// One promotion. Remote data (the versioned entry `remoteDataKey`, version
// 1) may replace the chance and the play-time and rank thresholds; it is
// applied once, the first time it is found.
class CrossPromoData : public engine::Asset, public ICrossPromoDataRO {
 public:
  static constexpr const char* CATEGORY = "CrossPromo";

  CrossPromoId id = CrossPromoId::NONE;
  std::string remoteDataKey;
  ZK::TimeSpanSerializable interval;
  engine::Ref<engine::GameObject> popupTemplate;
  std::string urlToOpen;
  std::int32_t chanceToEnter = 0;
  std::vector<engine::Ref<BaseTrovikCondition>> conditions;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("remoteDataKey", remoteDataKey);
    v("interval", interval);
    v("popupTemplate", popupTemplate);
    v("urlToOpen", urlToOpen);
    v("chanceToEnter", chanceToEnter);
    v("conditions", conditions);
  }

  CrossPromoId Id() const override { return id; }
  ZK::TimeSpan Interval() const override { return interval.Span(); }
  engine::GameObject* PopupTemplate() const override { return popupTemplate.Get(); }
  const std::string& URLToOpen() const override { return urlToOpen; }
  std::int32_t ChanceToEnter() const override { return isRemoteDataEdited ? remoteChanceToEnter : chanceToEnter; }
  std::vector<BaseTrovikCondition*> GetConditions() const override;

  void TryParseRemoteData();
  // Applies an entry's text as TryParseRemoteData does once it found one.
  void ApplyRemoteData(const std::string& text);
  bool IsRemoteDataEdited() const { return isRemoteDataEdited; }
  // Back to the configured values (a new menu scene's controller).
  void ForgetRemoteData();

 private:
  std::int32_t remoteChanceToEnter = 0;
  std::vector<std::shared_ptr<BaseTrovikCondition>> remoteConditions;
  bool isRemoteDataEdited = false;
};

}  // namespace flipride
