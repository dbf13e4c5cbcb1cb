#pragma once

// A challenge system made in code: the run, settings with three slots,
// a collection of challenges, the saved data and a manager on an object,
// a fake clock on the device clock and a reward that records its grants.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/DeviceClock.h"
#include "economy/rewards/RewardAsset.h"
#include "economy/rewards/Rewards.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/ports/Port.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/challenges/ChallengePorts.h"
#include "progression/challenges/ChallengesCollection.h"
#include "progression/challenges/RunChallengeKinds.h"

namespace progressiontest {

// Grants of "Test_Reward": amount and source of each.
class RecordingReward : public flipride::RewardAsset {
 public:
  std::vector<std::string> sources;
  std::string UniqueName() const override { return "Test_Reward"; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string&) override {
    sources.push_back(source + " x" + std::to_string(amount));
  }
};

// The device clock, set by the test.
class FakeClock {
 public:
  explicit FakeClock(ZK::DateTime start) : now_(start) {
    ZK::DeviceClock::Override([this] { return now_; });
  }
  ~FakeClock() { ZK::DeviceClock::Override({}); }
  void Advance(ZK::TimeSpan span) { now_ = now_ + span; }
  ZK::DateTime now() const { return now_; }

 private:
  ZK::DateTime now_;
};

class MenuShown : public flipride::IChallengeMenu {
 public:
  bool shown = true;
  bool IsMainMenuPresent() const override { return shown; }
};

inline flipride::ChallengeObjectiveSettings Objective(flipride::ChallengeSetupType type, int x, int y = 0, int z = 0,
                                                      bool inARow = false) {
  flipride::ChallengeObjectiveSettings objective;
  objective.type = type;
  objective.x.min = objective.x.max = x;
  objective.y.min = objective.y.max = y;
  objective.z = z;
  objective.inARow = inARow;
  flipride::ChallengeRewardDefinition reward;
  reward.SetID("Test_Reward");
  reward.amount = 5;
  objective.reward.push_back(reward);
  return objective;
}

struct ChallengeRig {
  // Local noon, so that no test crosses a local midnight by accident.
  ChallengeRig() : clock(ZK::DateTime(2030, 3, 4, 12, 0, 0, ZK::DateTimeKind::Local).ToUniversalTime()) {
    rewards.assets = std::vector<engine::Ref<flipride::RewardAsset>>{&reward};
    rewards.Initialize();
    for (int i = 0; i < 3; ++i) {
      slots[i].id = i;
      settings.challengeSlots.emplace_back(&slots[i]);
    }
    settings.challengePlacement = &placement;
    settings.challengesCollection = &collection;
    settings.slot1CompleteRequirement = 3;
    settings.slot2CompleteRequirement = 6;
    settings.normalBaseReward.SetID("Test_Reward");
    settings.normalBaseReward.amount = 1;
    settings.challengeTimeout.challengeTimeouts = {
        {3, ZK::TimeSpan()}, {6, ZK::TimeSpan::FromHours(1)}, {10, ZK::TimeSpan::FromHours(4)}};
    settings.challengeMaxTimeout = ZK::TimeSpan::FromHours(8);
    settings.refreshRVInterval = ZK::TimeSpan::FromHours(4);
    saved.CreateNewSaveData();
    saved.SetIsDirtySaveData(false);
  }

  // The manager goes first: it lets go of the challenges and slots it holds.
  ~ChallengeRig() {
    if (manager) engine::Object::DestroyImmediate(manager->gameObject());
  }

  template <class Kind>
  Kind& Add(const std::string& id, flipride::ChallengeObjectiveSettings objective) {
    auto challenge = std::make_unique<Kind>();
    challenge->uniqueChallengeID = id;
    challenge->SetName(id);
    challenge->objective = std::move(objective);
    Kind& made = *challenge;
    challenges.push_back(std::move(challenge));
    return made;
  }

  void Start() {
    std::vector<engine::Ref<flipride::BaseChallenge>> list;
    for (const auto& c : challenges) list.emplace_back(c.get());
    collection.assets = list;
    collection.Initialize();
    manager = engine::GameObject::Create("Challenges")->AddComponent<flipride::ChallengeManager>();
    manager->state = &saved;
    manager->runState = &run.state;
    manager->settingsOverride = &settings;
    manager->Initialize();
  }

  void StartRun(flipride::RunMode mode = flipride::RunMode::Endless) {
    run.state.SetNewMode(run.Mode("Run", nullptr, mode));
    run.state.StartRun();
  }
  void EndRun() { run.state.Finish(flipride::DeathReason::Obstacle, flipride::EndState::Defeat); }

  engine::HeadlessEngine engine;
  FakeClock clock;
  runtest::RunRig run;
  RecordingReward reward;
  flipride::Rewards rewards;
  flipride::ChallengeManagerSettings settings;
  flipride::ChallengePlacement placement;
  flipride::ChallengeSlot slots[3];
  flipride::ChallengesCollection collection;
  flipride::ChallengesSavedData saved;
  std::vector<std::unique_ptr<flipride::BaseChallenge>> challenges;
  MenuShown menu;
  flipride::ScopedPort<flipride::IChallengeMenu> menuPort{&menu};
  // A weak handle: a second rig's engine reset destroys this rig's manager.
  engine::Ref<flipride::ChallengeManager> manager;
};

}  // namespace progressiontest
