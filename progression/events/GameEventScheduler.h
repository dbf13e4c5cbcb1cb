#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/util/InspectorSerializedDictionary.h"
#include "progression/events/GameEventType.h"

namespace flipride {

class BaseGameEvent;
class GameEventCollection;

// The event types that start on one day of the plan (several and repeats
// allowed).
struct GameEventDaySchedule {
  std::vector<GameEventType> events;

  template <class V>
  void Fields(V& v) {
    v("events", events);
  }
  bool operator==(const GameEventDaySchedule&) const = default;
};

// Seven days, Monday first.
struct GameEventWeekSchedule {
  std::vector<GameEventDaySchedule> days;

  template <class V>
  void Fields(V& v) {
    v("days", days);
  }
};

// The ids a type rotates through, in order.
struct GameEventIDSet {
  std::vector<std::string> items;

  template <class V>
  void Fields(V& v) {
    v("items", items);
  }
  bool operator==(const GameEventIDSet&) const = default;
};

struct GameEventRepeating : ZK::InspectorSerializedDictionary<GameEventType, GameEventIDSet> {};

// One window of an event asset, in local wall-clock time.
struct GameEventTimeData {
  BaseGameEvent* gameEvent = nullptr;
  ZK::DateTime start;
  ZK::DateTime end;

  bool IsValid() const { return gameEvent != nullptr; }
  ZK::TimeSpan TimeLeftToStart(ZK::DateTime now) const { return start - now; }
  ZK::TimeSpan TimeLeftToEnd(ZK::DateTime now) const { return end - now; }
};

// The weekly plan: a cycle of `weeks` from the first Monday of 2023 on,
// each day naming the event types that start on it; each type walks through
// its rotation list, one entry per scheduled start.
class GameEventScheduler {
 public:
  struct GameEventStartData {
    GameEventType eventType = GameEventType::Invalid;
    // The scheduled day in the first cycle (local midnight).
    ZK::DateTime date;
    // Running number of this type's entries in plan order.
    std::int32_t offset = 0;
  };

  static constexpr const char* LOG_CATEGORY = "GameEventScheduler";

  std::int32_t upcomingEventsDaysInAdvance = 7;
  std::vector<GameEventWeekSchedule> weeks;
  GameEventRepeating repeating;

  template <class V>
  void Fields(V& v) {
    v("upcomingEventsDaysInAdvance", upcomingEventsDaysInAdvance);
    v("weeks", weeks);
    v("repeating", repeating);
  }

  // Builds the start table from the plan.
  void InitializeGameEventData();
  // The windows that contain `now`, in plan order (an asset may repeat).
  std::vector<GameEventTimeData> GetActiveEvents(ZK::DateTime now) const;
  // The windows starting strictly after `now` and strictly before the
  // horizon, one per asset, ordered by start.
  std::vector<GameEventTimeData> GetUpcomingEvents(ZK::DateTime now) const;
  // Monday 2 January 2023, 00:00 local: the first Monday on or after
  // 1 January 2023.
  static ZK::DateTime GetFirstMonday();

  std::int32_t DaysInACycle() const { return static_cast<std::int32_t>(weeks.size()) * 7; }
  const std::vector<GameEventStartData>& EventStartData() const { return eventStartData_; }
  std::int32_t EventsPerCycle(GameEventType type) const;

 private:
  // Whole cycles since the entry's first date (0 while it is ahead).
  std::int64_t CyclesSince(const GameEventStartData& entry, ZK::DateTime now) const;
  // The asset of the entry's cycle; null when the type has no list or the
  // id no asset.
  BaseGameEvent* EventOfCycle(const GameEventStartData& entry, std::int64_t cycle) const;
  GameEventTimeData WindowOfCycle(const GameEventStartData& entry, std::int64_t cycle) const;

  ZK::DateTime firstMonday_;
  std::vector<GameEventStartData> eventStartData_;
  std::map<GameEventType, std::int32_t> eventsPerCycle_;
};

}  // namespace flipride
