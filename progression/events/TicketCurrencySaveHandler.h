#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/time/TimeSpanSerializable.h"
#include "engine/routine/Routine.h"
#include "gameplay/modes/PersistentRoutine.h"
#include "progression/events/TicketCurrencySaveData.h"

namespace flipride {

class TicketCurrency;

// Regenerates event tickets: a new player starts with `maxTickets`; below
// the maximum one ticket comes per cooldown, counted from the moment the
// count last fell below it, also across restarts (saved under "Ticket
// Currency", version 0). Elapsed cooldowns are paid when the menu loads
// with events unlocked, when events unlock, and when a running wait for the
// next ticket ends; a wait runs from a menu load or a spend until the menu
// unloads. Tickets bought beyond the maximum pause the regeneration.
//
// Runs on the device's local clock (GameEventManager::Now), so clock
// changes move it; the "GameEvents" handler must be registered first.
class TicketCurrencySaveHandler : public ZK::SaveSystem::AssetSaveHandler<TicketCurrencySaveData> {
 public:
  static constexpr const char* KEY = "Ticket Currency";
  static constexpr std::int32_t VERSION = 0;
  static constexpr const char* GIFT_SOURCE = "Gift";

  std::int32_t maxTickets = 5;
  ZK::TimeSpanSerializable ticketGainCooldown{std::int32_t{180}};

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler::Fields(v);
    v("maxTickets", maxTickets, engine::FieldFlags::NonNegative);
    v("ticketGainCooldown", ticketGainCooldown, engine::FieldFlags::Positive);
  }

  ~TicketCurrencySaveHandler() override;

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }
  // A fresh state, then the full count as a gift.
  void CreateNewSaveData() override;
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  void Shutdown() override;

  std::int32_t MaxTickets() const { return maxTickets; }
  bool HasLessThanMax() const;
  // May be negative once the next ticket is due.
  ZK::TimeSpan TimeToGainTicket() const;
  bool CanGetTicketsFromTime() const { return currentTickets_ < maxTickets; }
  bool IsWaiting() const { return checkToGainRoutine_.IsRunning(); }

  void TryGiveCurrencyFromTimer();
  void TryStartWaitingForTime();
  void StopWaitingForTime();

 private:
  void OnInitialized();
  void Unsubscribe();
  void OnChanged();
  void OnLoadScene();
  void OnUnloadScene();
  engine::Routine WaitForTicket(float seconds);
  TicketCurrencySaveData& Data();

  TicketCurrency* ticketCurrency_ = nullptr;
  std::int32_t currentTickets_ = 0;
  PersistentRoutine checkToGainRoutine_;
  bool subscribed_ = false;
};

}  // namespace flipride
