/*
 * Computes the windows of the weekly plan by date arithmetic alone, with no record of past events.
 * InitializeGameEventData flattens the weeks into one entry per scheduled start of the first
 * cycle; it has to run before the queries, which read that table and the first Monday. A query
 * counts the whole cycles since each entry's date, picks the asset whose turn it is in that cycle
 * and shifts the date to get a window. The active and upcoming queries share this path and differ
 * in the cycles they try and the windows they keep.
 */
#include "progression/events/GameEventScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/log/DevLog.h"
#include "core/time/TimeSpan.h"
#include "progression/events/BaseGameEvent.h"
#include "progression/events/GameEventCollection.h"

namespace flipride {

ZK::DateTime GameEventScheduler::GetFirstMonday() {
  ZK::DateTime day(2023, 1, 1, ZK::DateTimeKind::Local);
  while (day.DayOfWeek() != ZK::DayOfWeek::Monday) day = day.AddDays(1);
  return day;
}

// Clears the old tables first, so a repeated call does not double the entries. A type planned on
// Monday and Thursday of a one-week plan gets offsets 0 and 1 and a count of 2.
void GameEventScheduler::InitializeGameEventData() {
  eventsPerCycle_.clear();
  eventStartData_.clear();
  firstMonday_ = GetFirstMonday();
  for (std::size_t w = 0; w < weeks.size(); ++w) {
    if (weeks[w].days.size() != 7) {
      ZK::DevLog::LogError(LOG_CATEGORY, "Week {0} of the event plan has {1} days instead of 7", w,
                           weeks[w].days.size());
    }
    for (std::size_t d = 0; d < weeks[w].days.size() && d < 7; ++d) {
      for (GameEventType type : weeks[w].days[d].events) {
        std::int32_t& count = eventsPerCycle_[type];
        eventStartData_.push_back({type, firstMonday_.AddDays(static_cast<double>(7 * w + d)), count});
        ++count;
      }
    }
  }
  // A type without a list is only logged: its entries stay in the table and give invalid windows,
  // which both queries skip.
  for (const auto& [type, count] : eventsPerCycle_) {
    GameEventIDSet ids;
    if (!repeating.TryGetValue(type, ids) || ids.items.empty()) {
      ZK::DevLog::LogError(LOG_CATEGORY, "The event plan names {0} but has no rotation list for it",
                           engine::EnumToName(type));
    }
  }
}

std::int32_t GameEventScheduler::EventsPerCycle(GameEventType type) const {
  auto it = eventsPerCycle_.find(type);
  return it == eventsPerCycle_.end() ? 0 : it->second;
}

// With a 14-day cycle, an entry dated day 3 and a now on day 33 are 30 days apart, which gives
// cycle 2.
std::int64_t GameEventScheduler::CyclesSince(const GameEventStartData& entry, ZK::DateTime now) const {
  const std::int32_t cycle = DaysInACycle();
  if (cycle <= 0) return 0;
  const std::int64_t days = std::llabs((now.Date() - entry.date).Ticks()) / ZK::TimeSpan::TicksPerDay;
  // Entries lie in the first cycle, so a first date still ahead is less
  // than one cycle away and gives 0.
  return days / cycle;
}

BaseGameEvent* GameEventScheduler::EventOfCycle(const GameEventStartData& entry, std::int64_t cycle) const {
  GameEventIDSet ids;
  if (!repeating.TryGetValue(entry.eventType, ids) || ids.items.empty()) return nullptr;
  const std::int64_t n = static_cast<std::int64_t>(ids.items.size());
  // Continues through the list across cycles. With 3 ids, 2 starts per cycle and offset 1, cycle 2
  // gives (1 + 2 * 2) % 3 = 2, the third id.
  const std::int64_t index = (entry.offset + EventsPerCycle(entry.eventType) * cycle) % n;
  const GameEventCollection* collection = GameEventCollection::Instance();
  return collection ? collection->Find(ZK::GameEventID(ids.items[static_cast<std::size_t>(index)])) : nullptr;
}

GameEventTimeData GameEventScheduler::WindowOfCycle(const GameEventStartData& entry, std::int64_t cycle) const {
  GameEventTimeData window;
  window.gameEvent = EventOfCycle(entry, cycle);
  if (!window.gameEvent) return window;
  window.start = entry.date.AddDays(static_cast<double>(cycle * DaysInACycle())).AddClamped(window.gameEvent->StartOffset());
  window.end = window.start.AddClamped(window.gameEvent->Duration());
  return window;
}

std::vector<GameEventTimeData> GameEventScheduler::GetActiveEvents(ZK::DateTime now) const {
  std::vector<GameEventTimeData> result;
  // CyclesSince measures an absolute distance, so a time before the plan must be turned away here.
  if (now < firstMonday_) return result;
  for (const GameEventStartData& entry : eventStartData_) {
    const GameEventTimeData window = WindowOfCycle(entry, CyclesSince(entry, now));
    // The end is exclusive: an event ending at midnight is no longer active at midnight.
    if (window.IsValid() && window.start <= now && now < window.end) result.push_back(window);
  }
  return result;
}

std::vector<GameEventTimeData> GameEventScheduler::GetUpcomingEvents(ZK::DateTime now) const {
  std::vector<GameEventTimeData> result;
  if (now < firstMonday_ || DaysInACycle() <= 0) return result;
  const ZK::DateTime horizon = now.AddDays(upcomingEventsDaysInAdvance);
  // The extra cycle is needed because this cycle's window may have started already. Looking 7 days
  // ahead in a 14-day cycle tries ceil(0.5) + 1 = 2 cycles.
  const auto cycles = static_cast<std::int64_t>(
      std::ceil(static_cast<float>(upcomingEventsDaysInAdvance) / static_cast<float>(DaysInACycle())) + 1);
  for (const GameEventStartData& entry : eventStartData_) {
    const std::int64_t first = CyclesSince(entry, now);
    for (std::int64_t j = first; j < first + cycles; ++j) {
      const GameEventTimeData window = WindowOfCycle(entry, j);
      if (!window.IsValid() || !(now < window.start && window.start < horizon)) continue;
      const bool listed = std::any_of(result.begin(), result.end(), [&](const GameEventTimeData& other) {
        return other.gameEvent->UniqueID() == window.gameEvent->UniqueID();
      });
      if (!listed) result.push_back(window);
    }
  }
  std::stable_sort(result.begin(), result.end(),
                   [](const GameEventTimeData& a, const GameEventTimeData& b) { return a.start < b.start; });
  return result;
}

}  // namespace flipride
