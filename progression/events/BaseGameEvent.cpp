/*
 * Implements the parts of an event that work on any state type, reaching the data through the
 * virtual State(), which may be null. Changes to that data set the dirty flag, which the manager
 * reads when it saves.
 */
#include "progression/events/BaseGameEvent.h"

#include "core/save/SavedValueCheck.h"
#include "core/util/Port.h"
#include "economy/currency/GameCurrencyService.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/GameEventPorts.h"

namespace flipride {

// A uniqueEventID changed after the first call has no effect on the id.
ZK::GameEventID BaseGameEvent::UniqueID() const {
  if (!eventID_) eventID_ = ZK::GameEventID(uniqueEventID);
  return *eventID_;
}

bool BaseGameEvent::HasTimeRunOut() const { return State() && GameEventManager::Now() > State()->endDate; }

void BaseGameEvent::CheckStoredEndDate() {
  if (!State()) return;
  // A window that has already begun ends at most one duration from now: with a one-day duration at
  // noon, an end three days off becomes tomorrow noon.
  const ZK::DateTime latest = GameEventManager::Now().AddClamped(Duration());
  if (ZK::SaveSystem::SavedValueCheck::Clamp(GameEventManager::KEY, uniqueEventID + ".endDate", State()->endDate,
                                             ZK::DateTime::MinValue, latest))
    SetDirty();
}

bool BaseGameEvent::CanClaimRewardsWhenEventIsDone() const {
  // HasSeenEvent is false without a state, so State() can be read here.
  return HasSeenEvent() && State()->runs >= runsNeededToGetRewardsWhenEventIsDone;
}

bool BaseGameEvent::TryStartRun() {
  if (ticketCost > 0) {
    GameCurrencyService* currencies = GameCurrencyService::Instance();
    TicketCurrency* tickets = currencies ? currencies->Ticket() : nullptr;
    if (!tickets || !tickets->Spend(ticketCost, GameEventManager::PLACEMENT)) return false;
  }
  // Goes out before StartRun, so the run counter is read before this run can raise it.
  SendRunStartAnalytics();
  StartRun();
  return true;
}

void BaseGameEvent::SendRunStartAnalytics() const {
  GameEventAnalytics::SendForEvent("EventRunStart", *this);
  if (!State() || State()->runs <= 0) GameEventAnalytics::SendForEvent("EventFirstStart", *this);
}

void BaseGameEvent::RemoveNewState() {
  if (State()) State()->isNew = false;
  SetDirty();
}

void BaseGameEvent::CheatSetEndDate(ZK::DateTime endDate) {
  if (!State()) return;
  State()->endDate = endDate;
  SetDirty();
}

void GameEventAnalytics::Send(const std::vector<std::string>& parts) {
  if (IGameEventAnalytics* analytics = Port<IGameEventAnalytics>::Current()) analytics->SendDesignEvent(parts);
}

void GameEventAnalytics::SendForEvent(const std::string& name, const BaseGameEvent& event) {
  Send({name, std::string(engine::EnumToName(event.EventType())), event.UniqueID().UniqueName()});
}

}  // namespace flipride
