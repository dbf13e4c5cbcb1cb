#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/rewards/RewardDefinition.h"

namespace flipride {

// A list of rewards; the list and its entries may be absent.
class RewardSet {
 public:
  std::optional<std::vector<std::shared_ptr<RewardDefinition>>> rewards;
};

}  // namespace flipride
