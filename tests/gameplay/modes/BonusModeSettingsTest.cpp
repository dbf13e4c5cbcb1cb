/*
 * Pins down when the daily bonus may be claimed, when its letter button shows and how its state is
 * saved. A claim stamps the trusted clock's time into the save handler; the settings read it back
 * through that handler and compare it with the clock, while rank and letters arrive through ports.
 * Both clocks are process-wide hooks that the fixture installs and must take down again. The last
 * test needs no clock: there a scene component finds the settings through the settings container
 * and unlocks the bonus.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/collections/SettingsContainer.h"
#include "core/events/EventAction.h"
#include "core/save/SerializationUtility.h"
#include "core/time/DeviceClock.h"
#include "core/time/TrustedTimeSource.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "gameplay/modes/BonusModeSettings.h"
#include "gameplay/modes/BonusRideModeUnlocker.h"
#include "gameplay/modes/SettableTrustedClock.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "support/SavedXml.h"

namespace flipride {
namespace {

using ZK::DateTime;
using ZK::DateTimeKind;
using ZK::TimeSpan;

// Every date falls in March 2024, so Utc(10, 23, 59, 59) is the last second of 10 March and
// Utc(11, 0) the midnight after it.
DateTime Utc(int day, int hour, int minute = 0, int second = 0) {
  return DateTime(2024, 3, day, hour, minute, second, DateTimeKind::Utc);
}

class FakeRank : public IPlayerRank {
 public:
  // The two ranks start equal, which already counts as unlocked.
  std::int32_t rank = 5;
  std::int32_t unlockRank = 5;
  std::int32_t CurrentRank() const override { return rank; }
  std::int32_t HighestRankIndex() const override { return 20; }
  std::int32_t BonusUnlockRank() const override { return unlockRank; }
};

class FakeWallet : public IBonusLetterWallet {
 public:
  std::optional<std::int32_t> letters = 0;
  std::optional<std::int32_t> BonusLetterBalance() const override { return letters; }
};

// The daily bonus on a trusted clock the test sets, with the device clock
// at the same time.
class DailyBonusTest : public ::testing::Test {
 protected:
  // The device clock is a callback that reads clock.now on each call, so moving the one field
  // moves both clocks together and they cannot drift apart by accident.
  DailyBonusTest() {
    ZK::TrustedTimeSource::Set(&clock);
    ZK::DeviceClock::Override([this] { return clock.now; });
    handler.CreateNewSaveData();
    settings.bonusModeState = &handler;
  }
  // Both hooks refer to this fixture's clock, so they are removed here, before the members are
  // destroyed; otherwise the next test would read a dead object.
  ~DailyBonusTest() override {
    ZK::TrustedTimeSource::Set(nullptr);
    ZK::DeviceClock::Override(nullptr);
  }

  // The clock moves first because the claim takes its time from it. It stays at that moment until
  // the test moves it on.
  void ClaimAt(DateTime when) {
    clock.now = when;
    handler.SetBonusClaimed();
  }

  runtest::SettableTrustedClock clock{Utc(10, 8)};
  BonusModeSaveDataHandler handler;
  BonusModeSettings settings;
};

TEST_F(DailyBonusTest, ABonusClaimedAtTenIsOnCooldownUntilUtcMidnight) {
  ClaimAt(Utc(10, 10));
  EXPECT_EQ(handler.GetLastClaimedTimeUTC(), Utc(10, 10));
  EXPECT_TRUE(handler.IsDirtySaveData());
  struct Case {
    DateTime now;
    bool claimedToday;
    bool notOnCooldown;
  };
  // The cooldown follows the UTC calendar day, not 24 hours: a claim at 10:00 on the 10th is free
  // again 14 hours later, at 00:00 on the 11th, but not one second earlier.
  const Case cases[] = {
      {Utc(10, 10), true, false},
      {Utc(10, 23, 59, 59), true, false},
      {Utc(11, 0), false, true},
      {Utc(12, 9), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    clock.now = c.now;
    EXPECT_EQ(settings.IsDailyBonusClaimed(), c.claimedToday);
    EXPECT_EQ(settings.IsNotOnCooldown(), c.notOnCooldown);
  }
}

TEST_F(DailyBonusTest, TheResetIsTheNextUtcMidnight) {
  // At exactly midnight a full 24 hours remain, not zero. Nothing is claimed here, so the
  // countdown runs without a claim; at 12:15 it gives 11 h 45 min.
  const std::pair<DateTime, TimeSpan> cases[] = {
      {Utc(10, 23, 30), TimeSpan::FromMinutes(30)},
      {Utc(10, 0), TimeSpan::FromHours(24)},
      {Utc(10, 12, 15), TimeSpan::FromMinutes(11 * 60 + 45)},
  };
  for (const auto& [now, left] : cases) {
    SCOPED_TRACE(now.ToString());
    clock.now = now;
    EXPECT_EQ(settings.TimeTillBonusReset(), left);
  }
}

TEST_F(DailyBonusTest, WithoutValidTrustedTimeTheBonusCountsAsOnCooldown) {
  // The baseline: with good clocks the bonus is free, so the refusals below come from the clocks
  // and not from a claim.
  EXPECT_TRUE(settings.IsNotOnCooldown()) << "never claimed";
  clock.confident = false;
  EXPECT_FALSE(settings.IsNotOnCooldown());
  clock.confident = true;
  // The trusted clock is confident again here, and the fixed lead of two hours on the device clock
  // alone causes the refusal.
  ZK::DeviceClock::Override([this] { return clock.now + TimeSpan::FromHours(2); });
  EXPECT_FALSE(settings.IsNotOnCooldown()) << "a device clock an hour or more ahead";
}

TEST_F(DailyBonusTest, TheLetterButtonShowsOnceTheRankUnlocksItAndTheBonusWasClaimedOrALetterIsHeld) {
  FakeRank rank;
  FakeWallet wallet;
  ScopedPort<IPlayerRank> rankPort(&rank);
  ScopedPort<IBonusLetterWallet> walletPort(&wallet);
  struct Case {
    const char* name;
    std::int32_t rank;
    bool claimedBefore;
    std::int32_t letters;
    bool shown;
  };
  // At unlock rank 5, a past claim or one held letter is enough for the button, while at rank 4
  // neither three letters nor a claim helps.
  const Case cases[] = {
      {"never claimed, no letter", 5, false, 0, false},    {"never claimed, one letter", 5, false, 1, true},
      {"claimed before, no letter", 5, true, 0, true},     {"a rank below, letters", 4, false, 3, false},
      {"a rank below, claimed before", 4, true, 0, false}, {"above the rank", 9, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rank.rank = c.rank;
    wallet.letters = c.letters;
    // Both branches set the claim state, so no case inherits it from the one before.
    if (c.claimedBefore) {
      handler.SetBonusClaimed();
    } else {
      handler.ResetBonusClaimed();
    }
    EXPECT_EQ(settings.ShouldShowBonusLetterButton(), c.shown);
    EXPECT_EQ(BonusModeSettings::IsBonusUnlocked(), c.rank >= rank.unlockRank);
  }
  // Without a wallet no letter is held.
  ScopedPort<IBonusLetterWallet> noWallet(nullptr);
  // The last case left the rank at 9 and one letter in the fake wallet, so the empty port is what
  // hides the button.
  handler.ResetBonusClaimed();
  EXPECT_FALSE(settings.ShouldShowBonusLetterButton());
}

// ---- the saved state ----

TEST_F(DailyBonusTest, TheStateIsSavedUnderBonusModeSaveDataVersionTwoAndReadBack) {
  EXPECT_EQ(handler.SaveDataKey(), "BonusModeSaveData");
  EXPECT_EQ(handler.SaveDataVersion(), 2);
  handler.SetIsUnlocked(true);
  ClaimAt(Utc(10, 10));
  ASSERT_NE(handler.State(), nullptr);
  EXPECT_EQ(testsupport::SavedXml(*handler.State()),
            "<BonusModeSaveData><isUnlocked>true</isUnlocked><lastBonusClaimed>2024-03-10T10:00:00Z</lastBonusClaimed>"
            "</BonusModeSaveData>");
  const std::optional<std::string> saved = handler.GetSaveData();
  ASSERT_TRUE(saved);

  // The same text is loaded under the current version and the one before, each into a fresh
  // handler, so only the version number can explain a different dirty flag.
  for (const std::int32_t version : {2, 1}) {
    SCOPED_TRACE(version);
    BonusModeSaveDataHandler loaded;
    loaded.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(*saved, version));
    EXPECT_TRUE(loaded.IsUnlocked());
    EXPECT_EQ(loaded.GetLastClaimedTimeUTC(), Utc(10, 10));
    // An older version is read as it is and written again in the new one.
    EXPECT_EQ(loaded.IsDirtySaveData(), version < 2);
  }
}

TEST(BonusRideModeUnlockerTest, ItsSceneUnlocksTheBonusWhenInitialised) {
  engine::HeadlessEngine engine;
  BonusModeSaveDataHandler handler;
  BonusModeSettings settings;
  settings.bonusModeState = &handler;
  auto* unlocker = engine::GameObject::Create("Unlocker")->AddComponent<BonusRideModeUnlocker>();
  {
    engine::LogCapture log;
    // No settings container has been initialised yet, so the unlocker logs and gives up without
    // failing.
    unlocker->Initialize();
    EXPECT_TRUE(log.Contains("No bonus state to unlock"));
  }
  auto* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  // The settings go in before the container is initialised, because the unlocker reaches them
  // through it.
  container->bonusSettings = &settings;
  container->Initialize();
  EXPECT_FALSE(handler.IsUnlocked());
  // The same component is initialised a second time: the earlier miss must not stop it from
  // unlocking now.
  unlocker->Initialize();
  EXPECT_TRUE(handler.IsUnlocked());
  EXPECT_TRUE(handler.IsDirtySaveData());
}

}  // namespace
}  // namespace flipride
