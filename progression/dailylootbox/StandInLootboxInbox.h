#pragma once

#include <string>
#include <utility>
#include <vector>

#include "progression/dailylootbox/DailyLootboxPorts.h"

namespace flipride {

// The lootbox queue until the lootbox service takes its place: every
// non-empty id counts as a box, and each queued box is logged ("Lootbox
// queued: <id> from <placement>") and kept in order.
class StandInLootboxInbox : public ILootboxInbox {
 public:
  static constexpr const char* CATEGORY = "Lootboxes";

  bool HasLootbox(const std::string& lootboxID) const override { return !lootboxID.empty(); }
  void AddToQueue(const std::string& lootboxID, const std::string& placement) override;

  // (id, placement) of every queued box, oldest first.
  const std::vector<std::pair<std::string, std::string>>& Queued() const { return queued_; }

 private:
  std::vector<std::pair<std::string, std::string>> queued_;
};

}  // namespace flipride
