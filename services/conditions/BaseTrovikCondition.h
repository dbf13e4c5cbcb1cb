#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"

namespace flipride {

// A display condition of promotional content: whether it may be shown now.
// Conditions are configuration objects edited with the content that owns
// them; a copy (GenerateNewCondition) shares the objects its fields name.
class BaseTrovikCondition : public engine::Asset {
 public:
  virtual bool ProcessCondition() const = 0;
  virtual std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const = 0;
  // One line for the log.
  virtual std::string StringifyCondition() const = 0;

  template <class V>
  void Fields(V&) {}
};

// Helpers over a list of conditions.
class TrovikConditionExtensions {
 public:
  static constexpr const char* CATEGORY = "TrovikCondition";

  // Every condition holds; true for an empty list. Evaluated from the last
  // to the first, stopping at the first that fails (the ones before it are
  // not evaluated, so a chance placed there draws nothing).
  static bool MetAllConditions(std::span<BaseTrovikCondition* const> conditions);
  // One log line: "[TROVIK CONDITIONs REQUIREMENTS]", then each
  // condition's description from the last to the first, each line ended.
  static void PrintAllConditions(std::span<BaseTrovikCondition* const> conditions);
  static std::string DescribeAllConditions(std::span<BaseTrovikCondition* const> conditions);
};

}  // namespace flipride
