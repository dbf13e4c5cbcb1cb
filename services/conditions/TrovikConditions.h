#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeSpanSerializable.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "services/conditions/BaseTrovikCondition.h"

namespace flipride {

class RunState;

// Passes with the probability `chance` (0 to 1), drawn anew at every
// evaluation.
class ChanceCondition : public BaseTrovikCondition {
 public:
  float chance = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("chance", chance);
  }
  bool ProcessCondition() const override;
  std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const override;
  std::string StringifyCondition() const override;
};

// The current language's name is exactly `languageToCompare`.
class LanguageCondition : public BaseTrovikCondition {
 public:
  std::string languageToCompare = "English";

  template <class V>
  void Fields(V& v) {
    v("languageToCompare", languageToCompare);
  }
  bool ProcessCondition() const override;
  std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const override;
  std::string StringifyCondition() const override;
};

// The offer packs on sale now, as the pack controller of the shop tells
// them. Absent while there are no offer packs: no pack is then available.
class IPackIAPAvailability {
 public:
  virtual ~IPackIAPAvailability() = default;
  virtual std::vector<std::string> AvailablePackPurchaseIDs() const = 0;
};

// An offer pack with `purchaseID` is available for purchase now.
class PackIAPCondition : public BaseTrovikCondition {
 public:
  std::string purchaseID;

  template <class V>
  void Fields(V& v) {
    v("purchaseID", purchaseID);
  }
  bool ProcessCondition() const override;
  std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const override;
  std::string StringifyCondition() const override;
};

// The player has played at least `playtime` in all (the run state's runs
// tracker counts the seconds).
class PlaytimeCondition : public BaseTrovikCondition {
 public:
  ZK::TimeSpanSerializable playtime;
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("playtime", playtime);
    v("runState", runState);
  }
  bool ProcessCondition() const override;
  std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const override;
  std::string StringifyCondition() const override;
};

// The player's rank, counted from 1, is at least `rankRequirement`; a
// requirement of 0 or less always passes.
class RankCondition : public BaseTrovikCondition {
 public:
  std::int32_t rankRequirement = 0;

  template <class V>
  void Fields(V& v) {
    v("rankRequirement", rankRequirement);
  }
  bool ProcessCondition() const override;
  std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const override;
  std::string StringifyCondition() const override;
};

}  // namespace flipride
