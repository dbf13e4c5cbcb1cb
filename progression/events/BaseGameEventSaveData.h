#pragma once

#include <cstdint>

#include "core/time/DateTime.h"

namespace flipride {

// What every event keeps of its current window. Derived states write these
// three fields first, then their own.
class BaseGameEventSaveData {
 public:
  static constexpr const char* XmlName = "BaseGameEventSaveData";

  BaseGameEventSaveData() = default;
  BaseGameEventSaveData(const BaseGameEventSaveData&) = default;
  BaseGameEventSaveData& operator=(const BaseGameEventSaveData&) = default;
  virtual ~BaseGameEventSaveData() = default;

  // Local wall-clock time at which the window ends.
  ZK::DateTime endDate;
  // The card's "new" marker has not been tapped.
  bool isNew = true;
  // Runs started (counted by the score showdown only).
  std::int32_t runs = 0;

  template <class V>
  void Fields(V& v) {
    v("endDate", endDate);
    v("isNew", isNew);
    v("runs", runs);
  }
};

}  // namespace flipride
