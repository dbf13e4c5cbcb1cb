// The rank save upgrade over a live card service, a world manager and a rank
// manager: passed ranks give the worlds and cards the player lacks, future
// ranks whose card can no longer be given become fallback ranks, and the
// last random-card rank of a type is remembered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/collections/SettingsContainer.h"
#include "core/util/ArgumentException.h"
#include "economy/cards/CardTestSupport.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/Rewards.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/tracks/RankTrack.h"
#include "progression/upgrade/RankRewardKinds.h"
#include "progression/upgrade/SaveUpgradeManager.h"

namespace {

using flipride::RankTrack;
using progressiontest::JournalReward;
using ZK::CardSystem::CardID;
using ZK::CardSystem::CardType;

std::string Number(CardID id) { return std::to_string(static_cast<int>(id)); }
std::string Number(CardType type) { return std::to_string(static_cast<int>(type)); }

// Fifteen ranks of 1 star each, three worlds (world 0 open), the test card
// content of the economy, and reward kinds that note their grants; the
// fallback reward is 50 "Currency_Hard".
class RankUpgradeCasesTest : public cardtest::CardServiceTest {
 protected:
  void SetUp() override {
    CardServiceTest::SetUp();
    Start();
    rewards.assets.emplace();
    for (const char* kind : {flipride::RankRewardNames::UNLOCK, flipride::RankRewardNames::UNLOCK_CARD,
                             flipride::RankRewardNames::UNLOCK_RANDOM_CARD, "Currency_Soft", "Currency_Hard"}) {
      kinds.push_back(std::make_unique<JournalReward>(kind, journal));
      rewards.assets->emplace_back(kinds.back().get());
    }
    rewards.Initialize();
    settings.stars = {1};
    settings.maxRank = 15;
    saved.playerRankSettings = &settings;
    saved.prestigeSettings = &prestige;
    saved.CreateNewSaveData();
    track.SetName("RankTrack");
    track.progressionType = flipride::ProgressionType::HighScore;  // as the shipped track
    for (int i = 0; i < 3; ++i) {
      worlds.push_back(std::make_unique<flipride::WorldSettings>());
      container->worldSettings.push_back(engine::Ref<engine::Asset>(worlds.back().get()));
    }
    worldData.CreateNewSaveData();
    worldManager->state = &worldData;
    flipride::UnlockRewardAsset::UnlockRewardGiven.AddListener(unlockForward);
    upgrade = &upgradeManager->rankManagerSaveUpgrade;
    upgrade->fallbackReward.SetID("Currency_Hard");
    upgrade->fallbackReward.amount = 50;
  }
  void TearDown() override {
    flipride::UnlockRewardAsset::UnlockRewardGiven.RemoveListener(unlockForward);
    CardServiceTest::TearDown();
  }

  void AddStep(std::uint32_t rank, const std::string& reward, const std::string& extraData = {}) {
    RankTrack::Step step;
    step.SetID(reward);
    step.amount = 1;
    step.required = rank;
    step.id = static_cast<std::uint32_t>(track.steps.size() + 1);
    step.index = step.id;
    step.extraData = extraData;
    track.steps.push_back(step);
  }

  // The scene's start at `rank`: settings, worlds, the rank manager, then the
  // upgrade (after the rank manager, as the scene orders them).
  void StartScene(std::uint32_t rank) {
    saved.SetCurrentRank(rank);
    saved.SetLastPresentedRank(rank);
    tracks.assets = std::vector<engine::Ref<flipride::RewardTrack>>{&track};
    tracks.Initialize();
    tracks.LoadSaveDataWrapper(std::nullopt);
    container->Initialize();
    worldManager->Initialize();
    rankManager->state = &saved;
    rankManager->rankTrack = &track;
    rankManager->fallbackSettings = &settings;
    rankManager->fallbackPrestigeSettings = &prestige;
    rankManager->Initialize();
    track.Initialize(tracks);
    // The passed ranks were paid when they were reached.
    track.HandleProgress(rank);
    for (const RankTrack::Step* step : track.UnclaimedSteps()) track.ClaimReward(*step);
    journal.clear();
    upgradeManager->Initialize();
  }

  static flipride::RewardDefinition Reward(const std::string& id) {
    flipride::RewardDefinition reward;
    reward.SetID(id);
    reward.amount = 1;
    return reward;
  }

  engine::HeadlessEngine engine;
  std::vector<std::string> journal;
  std::vector<std::unique_ptr<JournalReward>> kinds;
  flipride::Rewards rewards;
  flipride::PlayerRankSettings settings;
  flipride::PrestigeSettings prestige;
  flipride::PlayerRankSavedData saved;
  RankTrack track;
  flipride::RewardTracks tracks;
  std::vector<std::unique_ptr<flipride::WorldSettings>> worlds;
  flipride::WorldSavedData worldData;
  std::vector<int> unlocksRaised;
  // The game forwards the economy's unlock announcement to the worlds.
  ZK::Callback<flipride::UnlockRewardDataType> unlockForward =
      ZK::Callback<flipride::UnlockRewardDataType>::From([this](flipride::UnlockRewardDataType data) {
        unlocksRaised.push_back(data.worldID);
        if (auto* live = flipride::WorldManager::Instance())
          live->OnUnlock({static_cast<std::int32_t>(data.unlockType), data.worldID, data.slotID});
      });
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  flipride::WorldManager* worldManager = engine::GameObject::Create("Worlds")->AddComponent<flipride::WorldManager>();
  flipride::PlayerRankManager* rankManager =
      engine::GameObject::Create("Rank")->AddComponent<flipride::PlayerRankManager>();
  flipride::SaveUpgradeManager* upgradeManager =
      engine::GameObject::Create("Upgrade")->AddComponent<flipride::SaveUpgradeManager>();
  flipride::RankManagerSaveUpgrade* upgrade = nullptr;
};

TEST_F(RankUpgradeCasesTest, APassedWorldRankUnlocksALockedWorldOncePerUpgrade) {
  AddStep(2, flipride::RankRewardNames::UNLOCK, "1;2;0");
  AddStep(6, flipride::RankRewardNames::UNLOCK, "1;1;0");
  StartScene(3);
  EXPECT_EQ(unlocksRaised, (std::vector<int>{2})) << "the future rank's world stays locked";
  EXPECT_TRUE(worldManager->IsWorldUnlocked(2));
  EXPECT_TRUE(worldManager->IsWorldUnlocked(1));

  unlocksRaised.clear();
  upgrade->HandleUpgrade();
  EXPECT_TRUE(unlocksRaised.empty()) << "an unlocked world raises nothing";
  EXPECT_TRUE(upgrade->FallbackRewardRanks().empty());
}

TEST_F(RankUpgradeCasesTest, AnUnlockOfAnotherKindIsAConfigurationError) {
  AddStep(1, flipride::RankRewardNames::UNLOCK, "0;2;0");
  EXPECT_THROW(StartScene(2), ZK::ArgumentOutOfRangeException);
}

TEST_F(RankUpgradeCasesTest, CardRanksFollowWhatThePlayerOwns) {
  Vehicle(CardID::VCL_Wispa).Add(1, "Shop");
  AddStep(2, flipride::RankRewardNames::UNLOCK_CARD, Number(CardID::VCL_Photon));
  AddStep(5, "Currency_Soft");
  AddStep(5, flipride::RankRewardNames::UNLOCK_CARD, Number(CardID::VCL_Wispa));
  AddStep(7, flipride::RankRewardNames::UNLOCK_CARD, Number(CardID::COL_Fire));
  AddStep(8, flipride::RankRewardNames::UNLOCK_CARD, "not a card");
  StartScene(3);

  // Passed and not owned: unlocked with no copies, nothing granted.
  EXPECT_TRUE(Vehicle(CardID::VCL_Photon).HasSaveData());
  EXPECT_TRUE(journal.empty());
  // Future and already owned: a fallback rank; future and not owned: kept.
  EXPECT_EQ(upgrade->FallbackRewardRanks(), (std::vector<std::uint32_t>{5}));
  EXPECT_FALSE(Color(CardID::COL_Fire).HasSaveData());

  // The pop-up shows the fallback for the card, the currency unchanged.
  const flipride::RewardDefinition card = Reward(flipride::RankRewardNames::UNLOCK_CARD);
  EXPECT_EQ(upgrade->GetCorrectRewardForRankPopUp(5, card).ID(), "Currency_Hard");
  EXPECT_EQ(upgrade->GetCorrectRewardForRankPopUp(5, Reward("Currency_Soft")).ID(), "Currency_Soft");
  EXPECT_EQ(upgrade->GetCorrectRewardForRankPopUp(7, card).ID(), flipride::RankRewardNames::UNLOCK_CARD);
  EXPECT_EQ(upgrade->GetCorrectRewardForRankInRankTrack(5, card).ID(), "Currency_Hard");

  // Reaching rank 5 pays the currency and the fallback instead of the card.
  rankManager->AddStars(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Currency_Soft 1 Rank", "Currency_Hard 50 Rank"}));
  // Once presented, the rank's own reward shows again.
  saved.SetLastPresentedRank(5);
  EXPECT_EQ(upgrade->GetCorrectRewardForRankPopUp(5, card).ID(), flipride::RankRewardNames::UNLOCK_CARD);
}

TEST_F(RankUpgradeCasesTest, MissingRandomVehiclesMakeTheLatestRanksFallbacksAndTheFirstIsRemembered) {
  // Photon is the one vehicle left to draw: Trovik is owned and Wispa is
  // promised by a rank of its own.
  Vehicle(CardID::VCL_Trovik).Add(1, "Shop");
  const std::string vehicles = Number(CardType::Vehicle);
  AddStep(4, flipride::RankRewardNames::UNLOCK_CARD, Number(CardID::VCL_Wispa));
  AddStep(5, flipride::RankRewardNames::UNLOCK_RANDOM_CARD, vehicles);
  AddStep(7, flipride::RankRewardNames::UNLOCK_RANDOM_CARD, Number(CardType::VehicleColor));
  AddStep(9, flipride::RankRewardNames::UNLOCK_RANDOM_CARD, vehicles);
  AddStep(14, flipride::RankRewardNames::UNLOCK_RANDOM_CARD, vehicles);
  StartScene(3);
  EXPECT_EQ(upgrade->FallbackRewardRanks(), (std::vector<std::uint32_t>{14, 9}));
  EXPECT_EQ(upgrade->LastUnlockRandomRewards(),
            (std::map<std::uint32_t, CardType>{{5, CardType::Vehicle}, {7, CardType::VehicleColor}}));

  // Claiming rank 5 unlocks every vehicle still locked.
  upgrade->TryUnlockAllCardsForType(5);
  EXPECT_TRUE(Vehicle(CardID::VCL_Photon).HasSaveData());
  EXPECT_TRUE(Vehicle(CardID::VCL_Wispa).HasSaveData());
  EXPECT_FALSE(Color(CardID::COL_Fire).HasSaveData());
}

TEST_F(RankUpgradeCasesTest, APassedLastRandomRankUnlocksTheRestOfItsTypeAtOnce) {
  AddStep(2, flipride::RankRewardNames::UNLOCK_RANDOM_CARD, Number(CardType::VehicleTrail));
  AddStep(6, flipride::RankRewardNames::UNLOCK_RANDOM_CARD, Number(CardType::VehicleColor));
  StartScene(4);
  EXPECT_TRUE(flipride::VehicleTrailCardCollection::Instance()->GetCard(CardID::VFX_Trail_Fire).HasSaveData());
  EXPECT_FALSE(Color(CardID::COL_Fire).HasSaveData());
  EXPECT_EQ(upgrade->LastUnlockRandomRewards(), (std::map<std::uint32_t, CardType>{{6, CardType::VehicleColor}}));
}

}  // namespace
