#pragma once

#include <string>

namespace flipride {

// The lootbox service's queue of boxes waiting to be opened, as the daily
// lootbox reaches it (installed through Port<ILootboxInbox>).
class ILootboxInbox {
 public:
  virtual ~ILootboxInbox() = default;
  // The box of that id exists.
  virtual bool HasLootbox(const std::string& lootboxID) const = 0;
  // Queues one box of that id with the placement as its origin; an id that
  // names no box queues nothing.
  virtual void AddToQueue(const std::string& lootboxID, const std::string& placement) = 0;
};

}  // namespace flipride
