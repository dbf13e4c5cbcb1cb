#pragma once

#include "core/save/MarmoSaveData.h"
#include "core/time/DateTime.h"

namespace flipride {

// The ticket regeneration, saved under "Ticket Currency" (version 0).
class TicketCurrencySaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "TicketCurrencySaveData";

  // Local wall-clock time from which the next ticket's cooldown runs.
  ZK::DateTime lastTimeBellowMax;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("lastTimeBellowMax", lastTimeBellowMax);
  }
};

}  // namespace flipride
