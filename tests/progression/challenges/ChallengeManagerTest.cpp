/*
 * Follows challenges through the manager: claims free slots, slots take the next challenge, and
 * video skips, local midnight and world unlocks cut lockouts short. The fixture supplies six
 * challenges that one run each completes, so tests can move through the slots quickly. Time passes
 * in two separate ways: the rig's clock moves the date, and stepped frames let the manager's
 * periodic check notice it. A lockout that has run out therefore changes nothing until frames are
 * stepped. The last test covers the weighted choice of a world by itself.
 */
#include <gtest/gtest.h>

#include "core/collections/SettingsContainer.h"
#include "engine/math/Random.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"
#include "progression/ChallengeTestSupport.h"
#include "progression/challenges/ChallengeWorldSelector.h"
#include "support/DevLogLines.h"

namespace flipride {
namespace {

using progressiontest::ChallengeRig;
using progressiontest::Objective;

// Answers inside the call itself, so a test sees the result without stepping frames. The flag
// decides whether the video counts as watched, and the counter shows whether one was requested at
// all.
class FakeVideo : public IChallengeRewardedVideo {
 public:
  bool watch = true;
  int shown = 0;
  void ShowRewardedVideo(const std::string&, std::function<void(bool)> done) override {
    ++shown;
    done(watch);
  }
};

class ChallengeManagerTest : public ::testing::Test {
 protected:
  ChallengeManagerTest() {
    for (int i = 0; i < 6; ++i) {
      rig.Add<PlayRunsChallenge>("CH_" + std::to_string(i), Objective(ChallengeSetupType::X, 1));
    }
  }
  BaseChallenge& At(int i) { return *rig.challenges[static_cast<std::size_t>(i)]; }
  // A failed assertion here leaves this helper but not the test that called it.
  void PlayAndClaim(BaseChallenge& challenge) {
    rig.StartRun();
    rig.EndRun();
    ASSERT_TRUE(challenge.IsCompleted());
    challenge.ClaimRewards();
  }

  ChallengeRig rig;
  // Declared before its port, which takes its address; the port is then also destroyed first.
  FakeVideo video;
  ScopedPort<IChallengeRewardedVideo> videoPort{&video};
};

TEST_F(ChallengeManagerTest, TheThirdClaimUnlocksSlotOneAndFillsItInTheSameClaim) {
  rig.Start();
  int unlocked = 0;
  rig.manager->OnSlotUnlocked.AddListener(ZK::Callback<>::Bind(this, [&] { ++unlocked; }));
  EXPECT_EQ(rig.manager->GetSlottedChallenges(), (std::vector<BaseChallenge*>{&At(0)}));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(rig.slots[0].AssignedChallenge(), &At(i));
    PlayAndClaim(At(i));
    // The event comes with the third claim and not with the first two.
    EXPECT_EQ(unlocked, i == 2 ? 1 : 0);
    if (i < 2) {
      // Past the lockout, the next check in the menu makes it Done and the
      // slot takes the next challenge.
      rig.clock.Advance(ZK::TimeSpan::FromHours(2));
      rig.engine.StepFrames(30);
    }
  }
  EXPECT_EQ(rig.saved.MaxSlotUnlocked(), 1);
  // The third claim leaves its challenge in slot 0 for the lockout, so the next one can only go to
  // the new slot 1. Slot 2 stays shut and empty.
  EXPECT_EQ(rig.slots[0].AssignedChallenge(), &At(2)) << "still locked out";
  EXPECT_EQ(rig.slots[1].AssignedChallenge(), &At(3));
  EXPECT_FALSE(rig.slots[2].HasAssignedChallenge());
  EXPECT_EQ(rig.manager->GetWorldChallengesStats(0), rig.manager->GetWorldChallengesStats(3));
  // Three of the six challenges are claimed. World 0 and world 3 give the same numbers, as the
  // challenges here belong to no single world.
  EXPECT_EQ(rig.manager->GetWorldChallengesStats(0), (std::pair<std::int32_t, std::int32_t>{3, 6}));
}

TEST_F(ChallengeManagerTest, AVideoSkipCompletesAnActiveChallengeAndIsRefusedUntilTheInterval) {
  // A goal of 50 runs is out of reach here, so the completion below can only come from the video.
  rig.challenges.front()->objective = Objective(ChallengeSetupType::X, 50);
  rig.Start();
  rig.saved.SetChallengesCompletedToday(7);  // a claim now would be locked for hours
  rig.manager->RVChallengeReset(&At(0), "Challenges");
  EXPECT_TRUE(At(0).IsCompleted());
  // The skip counts as a completion of the day, 7 + 1, yet its claim goes straight to Done and the
  // slot moves on at once.
  EXPECT_EQ(rig.saved.ChallengesCompletedToday(), 8);
  At(0).ClaimRewards();
  EXPECT_TRUE(At(0).IsDone());
  EXPECT_EQ(rig.slots[0].AssignedChallenge(), &At(1));

  // The next video waits for the interval, on the local device clock.
  rig.manager->RVChallengeReset(&At(1), "Challenges");
  // Still 1: the refusal comes before a video is shown, so the player does not watch one for
  // nothing.
  EXPECT_EQ(video.shown, 1);
  EXPECT_TRUE(At(1).IsActive());
  rig.clock.Advance(ZK::TimeSpan::FromHours(4));
  video.watch = false;
  rig.manager->RVChallengeReset(&At(1), "Challenges");
  EXPECT_EQ(video.shown, 2);
  EXPECT_TRUE(At(1).IsActive()) << "a video closed early changes nothing";
}

TEST_F(ChallengeManagerTest, TheFirstCheckAfterLocalMidnightEndsTheLockoutsAndTheDay) {
  rig.Start();
  rig.saved.SetChallengesCompletedToday(4);
  // The fifth completion of the day looks up the count 6, which means four hours of lockout.
  PlayAndClaim(At(0));
  ASSERT_TRUE(At(0).IsLockedOut());
  rig.engine.StepFrames(30);
  EXPECT_TRUE(At(0).IsClaimed()) << "still locked on the same day";
  const ZK::DateTime local = rig.clock.now().ToLocalTime();
  // The time left until the next local midnight, plus a minute: at 22:30 that is 1 h 30 min + 1
  // min. The day is local, so the step has to be worked out from local time.
  rig.clock.Advance((local.Date() + ZK::TimeSpan::FromDays(1)) - local + ZK::TimeSpan::FromMinutes(1));
  rig.engine.StepFrames(30);
  EXPECT_TRUE(At(0).IsDone());
  EXPECT_EQ(rig.saved.ChallengesCompletedToday(), 0);
  EXPECT_EQ(rig.slots[0].AssignedChallenge(), &At(1));
}

TEST_F(ChallengeManagerTest, ATimedChallengeIsRefusedByASlot) {
  rig.Start();
  auto timed = std::make_unique<PlayRunsChallenge>();
  timed->challengeType = ChallengeType::Timed;
  testsupport::DevLogLines log;
  // A slot of its own, apart from the rig, so the refusal can only come from the type of the
  // challenge.
  ChallengeSlot slot;
  slot.AssignChallenge(timed.get());
  EXPECT_FALSE(slot.HasAssignedChallenge());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Challenges", "Attempted incorrect slot assignment."), 1u);
}

TEST_F(ChallengeManagerTest, AfterARestartACompletedChallengeIsBackInItsSlotAndProgressIsSaved) {
  rig.Start();
  rig.StartRun();
  rig.EndRun();
  ASSERT_TRUE(At(0).IsCompleted());
  EXPECT_TRUE(rig.saved.IsDirtySaveData());
  // Taken after the completion but before any claim, so the text holds a completed challenge that
  // still waits in its slot.
  const std::string text = rig.saved.Serialize();

  // Plays the part of the restarted game. It needs the same ids, since saved states are found by
  // name, and the save must be loaded before Start puts challenges into slots.
  ChallengeRig second;
  for (int i = 0; i < 6; ++i) {
    second.Add<PlayRunsChallenge>("CH_" + std::to_string(i), Objective(ChallengeSetupType::X, 1));
  }
  second.saved.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(text, 1));
  second.Start();
  ASSERT_TRUE(second.slots[0].HasAssignedChallenge());
  EXPECT_EQ(second.slots[0].AssignedChallenge()->SaveName(), "CH_0");
  EXPECT_TRUE(second.slots[0].AssignedChallenge()->IsCompleted());
}

// Three worlds, world 0 unlocked, on the scene's world manager.
struct ThreeWorlds {
  // The managers and the container are made by the member initializers; the constructor then links
  // them and initializes the container before the world manager.
  ThreeWorlds() {
    for (auto& world : worlds) container->worldSettings.emplace_back(&world);
    data.CreateNewSaveData();
    manager->state = &data;
    container->Initialize();
    manager->Initialize();
  }
  // Raises the shared event rather than calling a manager, so it works the same whether or not one
  // is listening.
  static void Unlock(int world) {
    UnlockRewards::UnlockRewardGiven.Raise(UnlockRewardGrant{UnlockRewardGrant::WorldUnlock, world, 0});
  }
  WorldSettings worlds[3];
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  WorldSavedData data;
  WorldManager* manager = engine::GameObject::Create("Worlds")->AddComponent<WorldManager>();
};

// Rank rewards unlock worlds in the menu and at the game scene's start,
// where no challenge manager runs yet: the next manager still runs the
// unlock's reset at its start.
TEST_F(ChallengeManagerTest, AWorldUnlockEndsTheLockoutsAndTheDayWhetherOrNotAManagerRuns) {
  ThreeWorlds worlds;
  rig.Start();
  rig.saved.SetChallengesCompletedToday(4);
  PlayAndClaim(At(0));
  ASSERT_TRUE(At(0).IsLockedOut());
  // With the manager gone, nobody reacts to the unlock, and the challenge stays Claimed until the
  // next Start makes up for it.
  engine::Object::DestroyImmediate(rig.manager->gameObject());
  ThreeWorlds::Unlock(1);
  EXPECT_TRUE(At(0).IsClaimed());
  rig.Start();
  EXPECT_TRUE(At(0).IsDone());
  EXPECT_EQ(rig.saved.ChallengesCompletedToday(), 0);
  EXPECT_EQ(rig.slots[0].AssignedChallenge(), &At(1));

  rig.saved.SetChallengesCompletedToday(4);
  PlayAndClaim(At(1));
  ASSERT_TRUE(At(1).IsLockedOut());
  ThreeWorlds::Unlock(2);
  EXPECT_TRUE(At(1).IsDone()) << "a running manager resets at once";
  EXPECT_EQ(rig.slots[0].AssignedChallenge(), &At(2));
  // Gives the periodic check time to run. A reset still pending would show up here.
  rig.engine.StepFrames(30);
  EXPECT_EQ(rig.slots[0].AssignedChallenge(), &At(2)) << "no second reset is left due";
}

TEST(ChallengeWorldSelectorTest, TheDrawPicksTheHighestWorldAnotherOrAny) {
  ChallengeWorldSelector selector;
  EXPECT_FALSE(selector.IsNotValid());
  selector.ValidatePercentage();
  // The chance for any world is what the other two leave: 100 - 50 - 30 = 20.
  EXPECT_EQ(selector.selectAnyChance, 20);
  const struct {
    float draw;
    // The upper bounds belong to their range: up to 50 is the highest world, above that up to 80
    // another one, and the rest any world.
    int pick;
  } cases[] = {{0.0f, ChallengeWorldSelector::HighestWorld},      {50.0f, ChallengeWorldSelector::HighestWorld},
               {50.5f, ChallengeWorldSelector::OtherThanHighest}, {80.0f, ChallengeWorldSelector::OtherThanHighest},
               {80.5f, ChallengeWorldSelector::AnyWorld},         {100.0f, ChallengeWorldSelector::AnyWorld}};
  engine::ScriptedRandomSource draws;
  engine::Random::SetSource(&draws);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    draws.PushFloat(c.draw);
    EXPECT_EQ(selector.Roll(), c.pick);
  }
  // The source is shared by the process and points to a local object, so it is taken out before
  // the test ends.
  engine::Random::SetSource(nullptr);
  // 50 + 51 is 101, more than the hundred there is to share out.
  selector.selectOtherThanHighestChance = 51;
  EXPECT_TRUE(selector.IsNotValid());
}

}  // namespace
}  // namespace flipride
