#pragma once

// Fixture pieces of the game-event tests: a device clock the test sets, the
// events' ports (analytics, ticker, screens, rank) as recorders, and a core
// with the currency service, the currency rewards and the two event save
// handlers registered as the game registers them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/AssetSaveDataHandlers.h"
#include "core/save/SaveTestSupport.h"
#include "core/time/DeviceClock.h"
#include "core/util/Port.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "economy/rewards/Rewards.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "progression/ManualTicker.h"
#include "progression/events/GameEventCollection.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/GameEventPorts.h"
#include "progression/events/TicketCurrencySaveHandler.h"
#include "progression/events/level/LevelGameEvent.h"
#include "progression/events/score/ScoreGameEvent.h"

namespace eventtest {

using ZK::DateTime;
using ZK::DateTimeKind;
using ZK::TimeSpan;

// A local date and time.
inline DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

// The device clock, set by the test in local time.
class TestClock {
 public:
  TestClock() {
    ZK::DeviceClock::Override([this] { return now.ToUniversalTime(); });
  }
  ~TestClock() { ZK::DeviceClock::Override({}); }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  void Advance(TimeSpan span) { now = now + span; }

  DateTime now = Local(2023, 1, 4, 12);
};

// Every design event, its parts joined by ":".
class RecordingEventAnalytics : public flipride::IGameEventAnalytics {
 public:
  RecordingEventAnalytics() : port_(this) {}
  void SendDesignEvent(const std::vector<std::string>& parts) override {
    std::string line;
    for (const std::string& part : parts) line += (line.empty() ? "" : ":") + part;
    events.push_back(line);
  }
  std::vector<std::string> events;

 private:
  flipride::ScopedPort<flipride::IGameEventAnalytics> port_;
};

using progressiontest::ManualTicker;

class FixedRank : public flipride::IPlayerRank {
 public:
  FixedRank() : port_(this) {}
  std::int32_t CurrentRank() const override { return rank; }
  std::int32_t HighestRankIndex() const override { return 99; }
  std::int32_t BonusUnlockRank() const override { return 0; }
  std::int32_t rank = 20;

 private:
  flipride::ScopedPort<flipride::IPlayerRank> port_;
};

// The screens: done pop-ups are kept until the test claims them; the
// try-again pop-up answers as `answerTryAgain` says.
class RecordingScreens : public flipride::IGameEventScreens {
 public:
  RecordingScreens() : port_(this) {}
  void QueueDonePopUps(const std::vector<flipride::BaseGameEvent*>& events, std::function<void()> allClosed) override {
    queued = events;
    closed = std::move(allClosed);
  }
  void SpawnNotEnoughTicketsPopUp() override { ++noTicketPopUps; }
  void ShowTryAgainPopUp(std::int32_t allowedAttempts, std::function<void()> close, std::function<void()> tryAgain,
                         std::function<void()> gone) override {
    tryAgainOffers.push_back(allowedAttempts);
    if (answerTryAgain) {
      tryAgain();
    } else {
      close();
    }
    gone();
  }

  std::vector<flipride::BaseGameEvent*> queued;
  std::function<void()> closed;
  int noTicketPopUps = 0;
  std::vector<std::int32_t> tryAgainOffers;
  bool answerTryAgain = true;

 private:
  flipride::ScopedPort<flipride::IGameEventScreens> port_;
};

class GameEventTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    for (flipride::CurrencyType type : {flipride::CurrencyType::Soft, flipride::CurrencyType::Ticket}) {
      auto& asset = Own<flipride::CurrencyRewardAsset>();
      asset.currencyType = type;
      rewardAssets_.emplace_back(&asset);
    }
    rewards_.assets = rewardAssets_;
    rewards_.Initialize();
    manager = &Own<flipride::GameEventManager>();
    manager->SetName("GameEventManager");
    manager->collection = &collection;
    tickets = &Own<flipride::TicketCurrencySaveHandler>();
    tickets->SetName("TicketCurrency");
  }

  void TearDown() override {
    StopCore();
    flipride::GameEventManager::SetDeveloperUnlock(false);
    CoreTest::TearDown();
  }

  // A score showdown on the Wednesdays of a two-week plan.
  void PlanScoreShowdownOnWednesdays(const std::vector<std::string>& rotation) {
    manager->scheduler.weeks.assign(2, flipride::GameEventWeekSchedule{});
    for (auto& week : manager->scheduler.weeks) {
      week.days.assign(7, flipride::GameEventDaySchedule{});
      week.days[2].events = {flipride::GameEventType::ScoreShowdown};
    }
    manager->scheduler.repeating[flipride::GameEventType::ScoreShowdown].items = rotation;
  }

  template <class TEvent>
  TEvent& AddEvent(const std::string& id) {
    auto& event = Own<TEvent>();
    event.SetName(id);
    event.uniqueEventID = id;
    events_.emplace_back(&event);
    collection.assets = events_;
    collection.Initialize();
    return event;
  }

  // The core with the currency service; the event handlers get their saved
  // entries as the core's initialised-listener registers them.
  void StartCore() {
    auto& service = Own<flipride::GameCurrencyService>();
    service.SetName("GameCurrencyService");
    service.SetSettings(&currencySettings_);
    auto& handlers = Own<ZK::SaveSystem::AssetSaveDataHandlers>();
    handlers.objects = {manager, tickets};
    core_ = lifecycletest::MakeCore();
    core_->serviceCreators.push_back(&service);
    for (ZK::ServiceCreator* more : moreServices) core_->serviceCreators.push_back(more);
    core_->onInitialize.push_back(&handlers);
    core_->Initialize();
    currencies = &service;
  }
  void StopCore() {
    if (core_) core_->Shutdown();
    core_.reset();
  }
  // Saves, stops and starts again from the stored save.
  void Restart() {
    core_->Save();
    StopCore();
    StartCore();
  }
  std::int32_t Tickets() const { return currencies->Ticket()->CurrentValue(); }
  void LoadMenu() { manager->OnSceneLoaded("Menu"); }
  void UnloadMenu() { manager->OnSceneUnloaded("Menu"); }

  TestClock clock;
  RecordingEventAnalytics analytics;
  ManualTicker ticker;
  FixedRank rank;
  flipride::GameEventCollection collection;
  flipride::GameEventManager* manager = nullptr;
  flipride::TicketCurrencySaveHandler* tickets = nullptr;
  flipride::GameCurrencyService* currencies = nullptr;
  // Started after the currency service.
  std::vector<ZK::ServiceCreator*> moreServices;

 private:
  flipride::CurrencySettings currencySettings_;
  std::vector<engine::Ref<flipride::RewardAsset>> rewardAssets_;
  flipride::Rewards rewards_;
  std::vector<engine::Ref<flipride::BaseGameEvent>> events_;
  std::unique_ptr<ZK::Core> core_;
};

}  // namespace eventtest
