/*
 * Pays out tickets for elapsed time, measured from one saved start time. Creating or loading the
 * state attaches listeners to the ticket currency and the event manager; a menu load or the unlock
 * then leads to TryGiveCurrencyFromTimer, which pays what is due and starts a wait for the next
 * ticket. The wait calls the same method when it ends, so the two form a loop until the count is
 * full or the menu unloads. OnChanged keeps currentTickets_ in step with the currency, and the
 * payout and waiting decisions rely on that copy.
 */
#include "progression/events/TicketCurrencySaveHandler.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "core/save/SavedValueCheck.h"
#include "economy/currency/GameCurrencyService.h"
#include "progression/events/GameEventManager.h"

namespace flipride {

TicketCurrencySaveHandler::~TicketCurrencySaveHandler() { Unsubscribe(); }

// The qualified call bypasses this class's override, so filling in a missing state neither grants
// the gift nor subscribes again.
TicketCurrencySaveData& TicketCurrencySaveHandler::Data() {
  if (!State()) AssetSaveHandler::CreateNewSaveData();
  return *State();
}

void TicketCurrencySaveHandler::CreateNewSaveData() {
  AssetSaveHandler::CreateNewSaveData();
  // Has to come before the gift: it finds the currency and attaches OnChanged, through which
  // currentTickets_ learns of the gain.
  OnInitialized();
  // The full count is a new player's gift; a record that could not be read
  // is not a new player, and the tickets themselves are in the currencies.
  if (ticketCurrency_ && !LastLoadError()) ticketCurrency_->Gain(maxTickets, GIFT_SOURCE);
  SetDirty();
}

void TicketCurrencySaveHandler::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  AssetSaveHandler::LoadSaveDataWrapper(loaded);
  OnInitialized();
}

void TicketCurrencySaveHandler::Shutdown() {
  StopWaitingForTime();
  Unsubscribe();
  AssetSaveHandler::Shutdown();
}

void TicketCurrencySaveHandler::OnInitialized() {
  // Creating and loading both come through here, so old listeners go first and a reload does not
  // leave two of each.
  Unsubscribe();
  GameCurrencyService* currencies = GameCurrencyService::Instance();
  ticketCurrency_ = currencies ? currencies->Ticket() : nullptr;
  if (!ticketCurrency_) {
    ZK::DevLog::LogError(name(), "No ticket currency: tickets do not regenerate");
    return;
  }
  ticketCurrency_->OnChangeCallback().AddListener({this, &TicketCurrencySaveHandler::OnChanged});
  currentTickets_ = ticketCurrency_->CurrentValue();
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->onUnlocked.AddListener({this, &TicketCurrencySaveHandler::TryGiveCurrencyFromTimer});
    events->onLoadScene.AddListener({this, &TicketCurrencySaveHandler::OnLoadScene});
    events->onUnloadScene.AddListener({this, &TicketCurrencySaveHandler::OnUnloadScene});
  } else {
    ZK::DevLog::LogError(name(), "The game event manager must be registered before the tickets");
  }
  subscribed_ = true;
}

void TicketCurrencySaveHandler::Unsubscribe() {
  // Shutdown and the destructor both call this; the flag turns the second call into a no-op.
  if (!subscribed_) return;
  subscribed_ = false;
  // The currency may be gone already (the core shuts its services down
  // first, and a reload makes new currency objects).
  GameCurrencyService* currencies = GameCurrencyService::Instance();
  if (ticketCurrency_ && currencies && currencies->Ticket() == ticketCurrency_) {
    ticketCurrency_->OnChangeCallback().RemoveListener({this, &TicketCurrencySaveHandler::OnChanged});
  }
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->onUnlocked.RemoveListener({this, &TicketCurrencySaveHandler::TryGiveCurrencyFromTimer});
    events->onLoadScene.RemoveListener({this, &TicketCurrencySaveHandler::OnLoadScene});
    events->onUnloadScene.RemoveListener({this, &TicketCurrencySaveHandler::OnUnloadScene});
  }
  ticketCurrency_ = nullptr;
}

bool TicketCurrencySaveHandler::HasLessThanMax() const {
  return ticketCurrency_ && ticketCurrency_->CurrentValue() < maxTickets;
}

ZK::TimeSpan TicketCurrencySaveHandler::TimeToGainTicket() const {
  const ZK::DateTime last = State() ? State()->lastTimeBellowMax : ZK::DateTime();
  return last + ticketGainCooldown.Span() - GameEventManager::Now();
}

void TicketCurrencySaveHandler::OnLoadScene() { TryGiveCurrencyFromTimer(); }

void TicketCurrencySaveHandler::OnUnloadScene() { StopWaitingForTime(); }

void TicketCurrencySaveHandler::TryGiveCurrencyFromTimer() {
  if (currentTickets_ >= maxTickets) {
    StopWaitingForTime();
    return;
  }
  const ZK::DateTime now = GameEventManager::Now();
  // A stored time after now (a damaged save, a clock set back) would hold
  // the tickets back until then, and one at the calendar's end cannot take
  // the cooldown at all: the countdown starts now instead.
  if (ZK::SaveSystem::SavedValueCheck::Clamp(KEY, "lastTimeBellowMax", Data().lastTimeBellowMax, ZK::DateTime::MinValue,
                                             now))
    SetDirty();
  const ZK::TimeSpan cooldown = ticketGainCooldown.Span();
  if (now < Data().lastTimeBellowMax + cooldown) {
    TryStartWaitingForTime();
    return;
  }
  // The lower bound of one second keeps the whole-second division below from dividing by zero.
  const std::int64_t cooldownTicks = std::max<std::int64_t>(cooldown.Ticks(), ZK::TimeSpan::TicksPerSecond);
  const std::int64_t earned = (now - Data().lastTimeBellowMax).Ticks() / ZK::TimeSpan::TicksPerSecond /
                              (cooldownTicks / ZK::TimeSpan::TicksPerSecond);
  // With a 3-minute cooldown, 10 minutes earn 600 / 180 = 3 tickets; a player holding 3 of 5 is
  // granted only 2.
  const auto granted = static_cast<std::int32_t>(std::min<std::int64_t>(earned, maxTickets - currentTickets_));
  if (granted > 0 && ticketCurrency_) ticketCurrency_->Gain(granted, GameEventManager::PLACEMENT);
  // Relies on OnChanged having refreshed the count during Gain. The start time moves by the earned
  // cooldowns, not to now, so the remainder still counts: after 10 minutes at 3 minutes each it
  // moves by 9 and 1 minute carries over.
  if (currentTickets_ < maxTickets) {
    Data().lastTimeBellowMax = Data().lastTimeBellowMax + ZK::TimeSpan::FromTicks(earned * cooldown.Ticks());
    SetDirty();
    TryStartWaitingForTime();
  }
}

void TicketCurrencySaveHandler::TryStartWaitingForTime() {
  if (currentTickets_ >= maxTickets) {
    StopWaitingForTime();
    return;
  }
  // A further spend leaves a running wait alone, so it does not push back the ticket already on
  // its way.
  if (checkToGainRoutine_.IsRunning()) return;
  // The extra 0.1 seconds makes the wake-up land after the due time, so the check there does not
  // find the cooldown still running.
  checkToGainRoutine_.Start(WaitForTicket(static_cast<float>(TimeToGainTicket().TotalSeconds()) + 0.1f));
}

engine::Routine TicketCurrencySaveHandler::WaitForTicket(float seconds) {
  if (seconds > 0.0f) {
    co_await engine::WaitForSeconds{seconds};
  } else {
    co_await engine::NextFrame{};
  }
  // Ended before the payout because TryStartWaitingForTime does nothing while the routine counts
  // as running; the wait for the following ticket would not start.
  checkToGainRoutine_.Stop();
  TryGiveCurrencyFromTimer();
}

void TicketCurrencySaveHandler::StopWaitingForTime() { checkToGainRoutine_.Stop(); }

void TicketCurrencySaveHandler::OnChanged() {
  if (!ticketCurrency_) return;
  const std::int32_t old = currentTickets_;
  currentTickets_ = ticketCurrency_->CurrentValue();
  if (currentTickets_ > old) {
    if (currentTickets_ >= maxTickets) StopWaitingForTime();
    return;
  }
  if (currentTickets_ == old) return;
  // The countdown starts when the count drops just below the maximum. With a maximum of 5, going
  // from 5 to 4 sets the time, while 4 to 3 keeps it and the progress made so far.
  if (currentTickets_ == maxTickets - 1) {
    Data().lastTimeBellowMax = GameEventManager::Now();
    SetDirty();
  }
  TryStartWaitingForTime();
}

}  // namespace flipride
