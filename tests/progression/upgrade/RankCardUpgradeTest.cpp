/*
 * Plays a scene's start with a real rank manager, rank track and save upgrade, and checks which
 * ranks still give a card and which pay the fallback currency. A test first adds steps, owned
 * cards and preset rank entries, then calls StartScene, which prepares the track, the saved rank,
 * the rank manager and the upgrade in that order. Afterwards the outcome is read from the saved
 * rank entries, the upgrade's lists and the reward journal. The promised cards live in a static
 * list shared by the track and the random dropper, so each teardown empties it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Port.h"
#include "economy/cards/BaseGameCardAsset.h"
#include "economy/cards/CardTestSupport.h"
#include "economy/drops/RandomCardDropper.h"
#include "economy/rewards/CardRewardAssets.h"
#include "economy/rewards/RewardExtraData.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/Rewards.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/tracks/RankTrack.h"
#include "progression/upgrade/RankRewardKinds.h"
#include "progression/upgrade/SaveUpgradeManager.h"

namespace {

using cardtest::CardID;
using cardtest::CardType;
using flipride::RankTrack;

const std::string kVehicle = flipride::UnlockRandomCardRewardData::GetData(CardType::Vehicle);

// The rank and its track over the card content of the card tests (three
// vehicles: Trovik, Wispa, Photon; every card may drop) with the economy's real card rewards,
// one star per rank, and the save upgrade paying 10 hard currency for a
// fallback rank.
class RankCardUpgradeTest : public cardtest::CardServiceTest {
 protected:
  void SetUp() override {
    CardServiceTest::SetUp();
    for (auto& asset : *database_.assets) {
      if (auto* game = dynamic_cast<flipride::BaseGameCardAsset*>(asset.Get())) game->canDropRandomly = true;
    }
    gameplay_ = std::make_unique<cardtest::FakeGameplay>();
    Start();
    unlockRandom.dropper = &dropper;
    rewards.assets.emplace();
    for (flipride::RewardAsset* kind : std::vector<flipride::RewardAsset*>{&unlockRandom, &unlockCard, &card, &hard}) {
      rewards.assets->emplace_back(kind);
    }
    rewards.Initialize();
    settings.maxRank = 20;
    // One entry serves every rank: 5 stars take rank 0 to 5, and 4 more take it to 9.
    settings.stars = {1};
    track.SetName("RankTrack");
    track.progressionType = flipride::ProgressionType::HighScore;
  }
  void TearDown() override {
    // The list is static and outlives the fixture; a promise left in it would hold a card back
    // from the draws of the next test.
    ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked().clear();
    CardServiceTest::TearDown();
  }

  void AddStep(std::uint32_t required, const std::string& reward, const std::string& extraData) {
    RankTrack::Step step;
    step.SetID(reward);
    step.amount = 1;
    step.extraData = extraData;
    step.required = required;
    // Taken before the step is added, so the first step gets 1. The rank is in required, not in id
    // or index.
    step.id = static_cast<std::uint32_t>(track.steps.size()) + 1;
    step.index = step.id;
    track.steps.push_back(step);
  }
  static void Own(CardID id) { ZK::CardSystem::CardIDMath::GetCard(id).Add(1, "Cheat"); }
  // A card counts as owned when it has save data, whatever its number of copies.
  static bool Owns(CardID id) { return ZK::CardSystem::CardIDMath::GetCard(id).HasSaveData(); }

  // The scene's start: the track with the other reward tracks, the rank
  // manager at `rank`, then the save upgrade.
  void StartScene(std::uint32_t rank) {
    tracks.assets = std::vector<engine::Ref<flipride::RewardTrack>>{&track};
    tracks.Initialize();
    tracks.LoadSaveDataWrapper(std::nullopt);
    saved.playerRankSettings = &settings;
    saved.prestigeSettings = &prestige;
    // Creates the state that the rank and the preset entries are written into, so it comes before
    // both.
    saved.CreateNewSaveData();
    saved.SetCurrentRank(rank);
    // Written before the managers start, because the upgrade reads the entries during its own
    // Initialize.
    for (const auto& [r, id] : presetRankCards) saved.TrySetCardIDForRank(r, id);
    manager = engine::GameObject::Create("Rank")->AddComponent<flipride::PlayerRankManager>();
    manager->state = &saved;
    manager->rankTrack = &track;
    manager->fallbackSettings = &settings;
    manager->fallbackPrestigeSettings = &prestige;
    manager->Initialize();
    upgradeManager = engine::GameObject::Create("Upgrade")->AddComponent<flipride::SaveUpgradeManager>();
    upgradeManager->rankManagerSaveUpgrade.fallbackReward.SetID("Currency_Hard");
    upgradeManager->rankManagerSaveUpgrade.fallbackReward.amount = 10;
    upgradeManager->Initialize();
  }
  const flipride::RankManagerSaveUpgrade& Upgrade() const { return upgradeManager->rankManagerSaveUpgrade; }

  engine::HeadlessEngine engine;
  std::vector<std::string> journal;
  ZK::LootBoxing::RandomCardDropper dropper;
  flipride::UnlockRandomCardRewardAsset unlockRandom;
  flipride::UnlockCardRewardAsset unlockCard;
  flipride::CardRewardAsset card;
  progressiontest::JournalReward hard{"Currency_Hard", journal};
  flipride::Rewards rewards;
  flipride::PlayerRankSettings settings;
  flipride::PrestigeSettings prestige;
  RankTrack track;
  flipride::RewardTracks tracks;
  flipride::PlayerRankSavedData saved;
  std::map<std::uint32_t, CardID> presetRankCards;
  flipride::RewardAssetUnlockRandomCardResult unlockResult;
  flipride::ScopedPort<flipride::IUnlockRandomCardResult> unlockResultPort{&unlockResult};
  flipride::PlayerRankManager* manager = nullptr;
  flipride::SaveUpgradeManager* upgradeManager = nullptr;
};

// Four steps, two promises: Wispa and Fire are named by card rewards. "abc" names no card, and the
// currency step is no card reward, so its Photon isn't promised and stays free to be drawn.
TEST_F(RankCardUpgradeTest, TheTracksPromisedCardsAreTheRandomCardDroppersAndNoRandomDrawGivesThem) {
  AddStep(3, "Unlock Card", flipride::CardIDRewardData::GetData(CardID::VCL_Wispa));
  AddStep(4, "Card", "abc");
  AddStep(6, "Card", flipride::CardIDRewardData::GetData(CardID::COL_Fire));
  AddStep(8, "Currency_Hard", flipride::CardIDRewardData::GetData(CardID::VCL_Photon));
  Own(CardID::VCL_Trovik);
  StartScene(0);
  // Compares addresses: both names must lead to one list, not to two equal ones.
  EXPECT_EQ(&RankTrack::CardsToBeUnlocked(), &ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked());
  EXPECT_EQ(RankTrack::CardsToBeUnlocked(), (std::vector<CardID>{CardID::VCL_Wispa, CardID::COL_Fire}));
  // Wispa waits for rank 3, so the one vehicle a random unlock can give is
  // Photon, whatever the draw.
  unlockRandom.OnGain(1, "Gift", kVehicle);
  EXPECT_EQ(unlockRandom.LastUnlockedCard, CardID::VCL_Photon);
  EXPECT_FALSE(Owns(CardID::VCL_Wispa));
}

TEST_F(RankCardUpgradeTest, WithOneVehicleLeftTheLaterRandomVehicleRanksFallBackAndTheFirstUnlocksTheRest) {
  for (std::uint32_t rank : {5u, 9u, 14u}) AddStep(rank, "Unlock Random Card", kVehicle);
  Own(CardID::VCL_Trovik);
  Own(CardID::VCL_Wispa);
  StartScene(0);
  // With Trovik and Wispa owned, one vehicle is left for three ranks. The earliest rank keeps it
  // and the later two become fallback ranks, listed highest first: 14, then 9.
  EXPECT_EQ(Upgrade().FallbackRewardRanks(), (std::vector<std::uint32_t>{14, 9}));
  EXPECT_EQ(Upgrade().LastUnlockRandomRewards(), (std::map<std::uint32_t, CardType>{{5, CardType::Vehicle}}));

  manager->AddStars(5);
  EXPECT_TRUE(Owns(CardID::VCL_Photon));
  CardID recorded = CardID::Invalid;
  ASSERT_TRUE(saved.TryGetCardIDForRank(5, recorded));
  EXPECT_EQ(recorded, CardID::VCL_Photon);
  EXPECT_TRUE(journal.empty());
  // Rank 9 promised a vehicle that no longer exists: its fallback is paid.
  manager->AddStars(4);
  EXPECT_EQ(journal, (std::vector<std::string>{"Currency_Hard 10 Rank"}));
  // Paying the fallback records no card for the rank.
  EXPECT_FALSE(saved.TryGetCardIDForRank(9, recorded));
}

// Rank 5 passed and its draw found nothing (entry 0); rank 10 is still to
// come. The upgrade grants rank 5 again.
class RankCardEntryOfZeroTest : public RankCardUpgradeTest {
 protected:
  void StartWithEntryOfZero(bool photonOwned) {
    AddStep(5, "Unlock Random Card", kVehicle);
    AddStep(10, "Unlock Random Card", kVehicle);
    // Stored with the invalid card, rank 5 has an entry that names nothing. StartScene writes it
    // to the saved data, so it is set before that call.
    presetRankCards = {{5, CardID::Invalid}};
    Own(CardID::VCL_Trovik);
    Own(CardID::VCL_Wispa);
    if (photonOwned) Own(CardID::VCL_Photon);
    // Rank 6 lies past rank 5 and short of rank 10, so the one is passed and the other still
    // ahead.
    StartScene(6);
  }
};

TEST_F(RankCardEntryOfZeroTest, WithAVehicleLeftTheEntryGetsTheNewCard) {
  StartWithEntryOfZero(false);
  CardID entry = CardID::Invalid;
  ASSERT_TRUE(saved.TryGetCardIDForRank(5, entry));
  EXPECT_EQ(entry, CardID::VCL_Photon);
  EXPECT_TRUE(Owns(CardID::VCL_Photon));
  EXPECT_TRUE(Upgrade().FallbackRewardRanks().empty());
}

TEST_F(RankCardEntryOfZeroTest, WithNoVehicleLeftTheEntryIsDroppedAndTheRankFallsBack) {
  StartWithEntryOfZero(true);
  CardID entry = CardID::Invalid;
  // The lookup fails because the entry is gone, not because it holds an invalid card.
  EXPECT_FALSE(saved.TryGetCardIDForRank(5, entry));
  // Rank 10 can give nothing either; both pay the fallback.
  EXPECT_EQ(Upgrade().FallbackRewardRanks(), (std::vector<std::uint32_t>{10, 5}));
}

}  // namespace
