/*
 * Runs the real letter gate beneath the endless chunk process and checks when bonus letters may
 * appear. Rank and wallet are small fakes reached through ports, while the saved unlock and the
 * daily claim live in a real save handler. Both the trusted and the device clock read one settable
 * clock, so a test decides what day it is and whether the time can be relied on.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/collections/SettingsContainer.h"
#include "core/time/DeviceClock.h"
#include "core/time/TrustedTimeSource.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/modes/BonusLetterGate.h"
#include "gameplay/modes/BonusModeSettings.h"
#include "gameplay/modes/EndlessModeChunkProcess.h"
#include "gameplay/modes/SettableTrustedClock.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"

namespace flipride {
namespace {

using ZK::DateTime;
using ZK::DateTimeKind;

DateTime Utc(int day, int hour) { return DateTime(2024, 3, day, hour, 0, 0, DateTimeKind::Utc); }

class Rank : public IPlayerRank {
 public:
  std::int32_t rank = 0;
  std::int32_t CurrentRank() const override { return rank; }
  std::int32_t HighestRankIndex() const override { return 20; }
  std::int32_t BonusUnlockRank() const override { return 2; }
};

class Wallet : public IBonusLetterWallet {
 public:
  // Holds zero letters by default, which differs from an unset balance.
  std::optional<std::int32_t> letters = 0;
  std::optional<std::int32_t> BonusLetterBalance() const override { return letters; }
};

// The real gate under the endless chunk process: the rank, the menu's saved
// unlock and the daily cooldown of the settings root's bonus ride.
class BonusLetterGateTest : public ::testing::Test {
 protected:
  BonusLetterGateTest() {
    ZK::TrustedTimeSource::Set(&clock);
    ZK::DeviceClock::Override([this] { return clock.now; });
    state.CreateNewSaveData();
    bonus.bonusModeState = &state;
    // Five entries, so five held letters are a full set and four leave one to come.
    process.bonusLetterSpawns = {{6, 6}, {9, 9}, {9, 9}, {9, 9}, {9, 9}};
  }
  // Both overrides are global and refer to this object's clock, so they must be removed before it
  // is destroyed.
  ~BonusLetterGateTest() override {
    ZK::TrustedTimeSource::Set(nullptr);
    ZK::DeviceClock::Override(nullptr);
  }
  void InstallSettingsRoot() {
    auto* root = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
    root->bonusSettings = &bonus;
    root->Initialize();
  }

  engine::HeadlessEngine engine;
  runtest::SettableTrustedClock clock{Utc(10, 8)};
  BonusModeSaveDataHandler state;
  BonusModeSettings bonus;
  EndlessModeChunkProcess process;
  Rank rank;
  Wallet wallet;
  BonusLetterGate gate;
  // The ports come after the objects they point to, so they are destroyed first.
  ScopedPort<IPlayerRank> rankPort{&rank};
  ScopedPort<IBonusLetterWallet> walletPort{&wallet};
  ScopedPort<IBonusLetterGate> gatePort{&gate};
};

TEST_F(BonusLetterGateTest, LettersNeedTheRankTheMenusUnlockAndADailyBonusOffCooldown) {
  InstallSettingsRoot();
  struct Case {
    const char* name;
    std::int32_t rank;
    bool unlocked;
    std::optional<DateTime> claimed;
    bool trusted;
    std::int32_t letters;
    bool hasUnlocked;
    bool canSpawn;
  };
  // The saved unlock alone decides hasUnlocked, while spawning asks for the rank: rank 2 without
  // the unlock can spawn, rank 1 with it cannot. The cooldown goes by calendar day and not by 24
  // hours: a claim at 23:00 on the 9th is free again by 08:00 on the 10th, one at 01:00 on the
  // 10th is not.
  const Case cases[] = {
      {"a new player below the unlock rank", 0, false, std::nullopt, true, 0, false, false},
      {"the unlock rank, the menu not seen yet", 2, false, std::nullopt, true, 0, false, true},
      {"the unlock rank and the menu's unlock", 2, true, std::nullopt, true, 0, true, true},
      {"a rank below with the unlock saved", 1, true, std::nullopt, true, 0, true, false},
      {"claimed today", 5, true, Utc(10, 1), true, 0, true, false},
      {"claimed yesterday", 5, true, Utc(9, 23), true, 0, true, true},
      {"trusted time not valid", 5, true, std::nullopt, false, 0, true, false},
      {"a full set held", 5, true, std::nullopt, true, 5, true, false},
      {"four of five held", 5, true, std::nullopt, true, 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rank.rank = c.rank;
    state.SetIsUnlocked(c.unlocked);
    // Removes the claim left by the previous case.
    state.ResetBonusClaimed();
    if (c.claimed) {
      // A claim is stamped with the current time, so the clock is set to the claim's moment first
      // and moved to 08:00 on the 10th afterwards.
      clock.now = *c.claimed;
      state.SetBonusClaimed();
    }
    clock.now = Utc(10, 8);
    clock.confident = c.trusted;
    wallet.letters = c.letters;
    EXPECT_EQ(process.HasUnlockedBonusMode(), c.hasUnlocked);
    EXPECT_EQ(process.CanSpawnLetter(), c.canSpawn);
    // The largest 32-bit integer is the distance reported when no letter can come.
    EXPECT_EQ(process.ChunksFromNextBonusLetter() == 2147483647, !c.canSpawn);
  }
}

TEST_F(BonusLetterGateTest, WithoutBonusSettingsTheRideIsNeitherUnlockedNorReady) {
  rank.rank = 5;
  // This check needs only the rank, 5 against 2; the others need the settings root, which is not
  // installed here.
  EXPECT_TRUE(gate.IsBonusUnlocked());
  EXPECT_FALSE(gate.HasUnlockedBonusMode());
  EXPECT_FALSE(gate.IsNotOnCooldown());
  EXPECT_FALSE(process.CanSpawnLetter());
}

}  // namespace
}  // namespace flipride
