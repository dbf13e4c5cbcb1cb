#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpanSerializable.h"
#include "economy/rewards/RewardDefinition.h"
#include "progression/events/BaseGameEventSaveData.h"
#include "progression/events/GameEventType.h"

namespace flipride {

class RunState;

// One event variant (a level event or a score showdown with its own
// content). The asset is configuration; the state of its current window is
// created by the manager when the window opens, restored from the
// "GameEvents" save, and cleared when the event is removed.
class BaseGameEvent : public ZK::BaseUniqueAsset<ZK::GameEventID> {
 public:
  static constexpr const char* LOG_CATEGORY = "GameEvent";

  std::string uniqueEventID;
  // Localisation terms.
  std::string title;
  std::string description;
  // The window starts this long after the scheduled day's midnight.
  ZK::TimeSpanSerializable startOffset;
  ZK::TimeSpanSerializable duration{std::int32_t{1440}};
  // Tickets per started run; 0 makes runs free.
  std::int32_t ticketCost = 1;
  // Runs the player must have started for the done pop-up and end rewards.
  std::int32_t runsNeededToGetRewardsWhenEventIsDone = 1;

  template <class V>
  void Fields(V& v) {
    v("uniqueEventID", uniqueEventID);
    v("title", title);
    v("description", description);
    v("startOffset", startOffset, engine::FieldFlags::NonNegative);
    v("duration", duration, engine::FieldFlags::Positive);
    v("ticketCost", ticketCost, engine::FieldFlags::NonNegative);
    v("runsNeededToGetRewardsWhenEventIsDone", runsNeededToGetRewardsWhenEventIsDone,
      engine::FieldFlags::NonNegative);
  }

  // Built from uniqueEventID on first read and kept.
  ZK::GameEventID UniqueID() const override;
  virtual BaseGameEventSaveData* State() const = 0;
  // A term that replaces the description; none keeps `description`.
  virtual std::optional<std::string> OverrideDescription() const { return std::nullopt; }
  virtual std::string AdditionalDescriptionInfo() const { return {}; }
  virtual GameEventType EventType() const = 0;
  virtual void StartRun() = 0;
  virtual void OnRunStarted(RunState& runState) = 0;
  virtual void OnRunEnded(RunState& runState) = 0;
  // The player was away from the app for `span` (handed over at the next
  // menu load).
  virtual void OnPlayerWasOffline(ZK::TimeSpan /*span*/) {}
  // 1-based place; 0 for events without places.
  virtual std::int32_t GetPlace() const = 0;
  virtual void OnEventEnded() = 0;
  // The end rewards; empty for none.
  virtual std::vector<RewardDefinition> GetRewards() const = 0;
  // Spends the ticket cost ("Events") and starts the run; false when the
  // tickets could not be spent.
  virtual bool TryStartRun();
  virtual void ClearSaveData() = 0;
  virtual void CreateSaveData(ZK::DateTime endDate) = 0;
  // The state as compact XML; empty without one.
  virtual std::string Serialize() const = 0;
  virtual void Deserialize(const std::string& text) = 0;

  bool HasSaveData() const { return State() != nullptr; }
  bool IsNew() const { return State() && State()->isNew; }
  bool HasSeenEvent() const { return State() && !State()->isNew; }
  bool HasPlayedEvent() const { return State() && State()->runs > 0; }
  // The minimum date without a state.
  ZK::DateTime EndDate() const { return State() ? State()->endDate : ZK::DateTime::MinValue; }
  // A state exists and the manager's now is later than its end.
  bool HasTimeRunOut() const;
  // A stored end later than one window from now (a damaged save, a clock set
  // back) would hold the event open until then: it is brought to that
  // bound, with one line.
  void CheckStoredEndDate();
  bool CanClaimRewardsWhenEventIsDone() const;
  std::string Description() const { return OverrideDescription().value_or(description); }
  std::int32_t TicketCost() const { return ticketCost; }
  const std::string& Title() const { return title; }
  ZK::TimeSpan StartOffset() const { return startOffset.Span(); }
  ZK::TimeSpan Duration() const { return duration.Span(); }

  void RemoveNewState();
  void SetDirty() { isDirtySaveData_ = true; }
  bool IsDirtySaveData() const { return isDirtySaveData_; }
  void ClearDirtySaveData() { isDirtySaveData_ = false; }
  // Developer operation: moves the end of the current window.
  void CheatSetEndDate(ZK::DateTime endDate);

 protected:
  // "EventRunStart" and, before the first counted run, "EventFirstStart".
  void SendRunStartAnalytics() const;

 private:
  mutable std::optional<ZK::GameEventID> eventID_;
  bool isDirtySaveData_ = false;
};

// The analytics of the game events, sent through the events' analytics port
// (nothing is sent without one).
struct GameEventAnalytics {
  static void Send(const std::vector<std::string>& parts);
  // name, the type's name, the id text.
  static void SendForEvent(const std::string& name, const BaseGameEvent& event);
};

}  // namespace flipride
