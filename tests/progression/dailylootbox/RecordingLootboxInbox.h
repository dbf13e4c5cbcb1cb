#pragma once

#include <string>
#include <utility>
#include <vector>

#include "progression/dailylootbox/DailyLootboxPorts.h"

namespace progressiontest {

// A lootbox queue that takes every non-empty id as a box and keeps what was
// queued, in order.
class RecordingLootboxInbox : public flipride::ILootboxInbox {
 public:
  bool HasLootbox(const std::string& lootboxID) const override { return !lootboxID.empty(); }
  void AddToQueue(const std::string& lootboxID, const std::string& placement) override {
    if (HasLootbox(lootboxID)) queued_.emplace_back(lootboxID, placement);
  }

  // (id, placement) of every queued box, oldest first.
  const std::vector<std::pair<std::string, std::string>>& Queued() const { return queued_; }

 private:
  std::vector<std::pair<std::string, std::string>> queued_;
};

}  // namespace progressiontest
