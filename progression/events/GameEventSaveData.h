#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"
#include "core/time/DateTime.h"

namespace flipride {

// The last score-showdown best scores of one world, oldest first.
struct ScoreGameEventLastScores {
  static constexpr const char* XmlName = "ScoreGameEventLastScores";

  std::vector<std::int32_t> scores;

  template <class V>
  void Fields(V& v) {
    v("scores", scores);
  }
};

// The game events' state, saved under "GameEvents" (version 0).
class GameEventSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "GameEventSaveData";

  // One entry per active event: its own state as compact XML (empty until
  // first written).
  ZK::Serialization::SerializableDictionary<ZK::GameEventID, std::string> events;
  // The events page has been opened at least once.
  bool hasSeen = false;
  // Local time at which the app last lost focus.
  ZK::DateTime lastTimeOffline;
  // By 0-based world index.
  ZK::Serialization::SerializableDictionary<std::int32_t, ScoreGameEventLastScores> scoreGameEventLastScores;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("events", events);
    v("hasSeen", hasSeen);
    v("lastTimeOffline", lastTimeOffline);
    v("scoreGameEventLastScores", scoreGameEventLastScores);
  }
};

}  // namespace flipride
