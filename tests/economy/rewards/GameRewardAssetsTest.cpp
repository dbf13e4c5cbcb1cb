/*
 * Grants rewards by id and checks what they do to cards, lootboxes, currency and listeners. The
 * fixture holds eleven reward assets as members and registers them in rewards_. Grant builds a
 * definition from an id, an amount and a text of extra data, and the asset with that id reads the
 * text in its own way. Tests that touch cards, boxes or currency call StartLootboxes first, so
 * that the services are running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/lootboxes/LootboxTestSupport.h"
#include "economy/rewards/CardRewardAssets.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "economy/rewards/MoreRewardAssets.h"
#include "economy/rewards/RewardExtraData.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/UnlockRewardAsset.h"

namespace {

using namespace lootboxtest;

class GameRewardAssetsTest : public LootboxTest {
 protected:
  void SetUp() override {
    LootboxTest::SetUp();
    randomDropper_.SetName("RandomCard");
    // Both random kinds share this one dropper, so a change to it affects the two of them.
    random_card_.dropper = &randomDropper_;
    unlockRandom_.dropper = &randomDropper_;
    // The element type is spelled out because a braced list of pointers to different classes has
    // no common type to deduce. EachKindHasItsUniqueName expects its names in this same order.
    for (flipride::RewardAsset* kind : std::initializer_list<flipride::RewardAsset*>{
             &card_, &maxUpgrade_, &unlockCard_, &random_card_, &unlockRandom_, &lootbox_, &noAds_, &none_, &xp_,
             &unlock_, &range_}) {
      assets_.emplace_back(kind);
    }
    rewards_.assets = assets_;
    rewards_.Initialize();
  }

  // Being static, it cannot reach the members of the fixture: the id alone leads to the asset, as
  // it does for any other definition.
  static void Grant(const std::string& id, std::int32_t amount, const std::string& extra,
                    const std::string& source = "Rank") {
    flipride::RewardDefinition definition;
    definition.SetID(id);
    definition.amount = amount;
    definition.extraData = extra;
    definition.GetRewards(source);
  }
  // Turns a card id into the text that the card kinds read from their extra data.
  static std::string Id(CardID id) { return flipride::CardIDRewardData::GetData(id); }

  // The registered assets are these members themselves, so a test can grant by id and then read
  // results such as LastCardsAdded straight from them.
  flipride::CardRewardAsset card_;
  flipride::MaxUpgradeCardRewardAsset maxUpgrade_;
  flipride::UnlockCardRewardAsset unlockCard_;
  flipride::RandomCardRewardAsset random_card_;
  flipride::UnlockRandomCardRewardAsset unlockRandom_;
  flipride::LootboxRewardAsset lootbox_;
  flipride::NoAdsRewardAsset noAds_;
  flipride::NoReward none_;
  flipride::XPReward xp_;
  flipride::UnlockRewardAsset unlock_;
  flipride::CurrencyRangeRewardAsset range_;
  ZK::LootBoxing::RandomCardDropper randomDropper_;
  std::vector<engine::Ref<flipride::RewardAsset>> assets_;
  flipride::Rewards rewards_;
};

TEST_F(GameRewardAssetsTest, EachKindHasItsUniqueName) {
  std::vector<std::string> names;
  for (const auto& asset : assets_) names.push_back(asset->UniqueName());
  // These names are the ids that definitions carry, so renaming a kind would leave definitions
  // with the old id pointing at nothing.
  EXPECT_EQ(names, (std::vector<std::string>{"Card", "Max Upgrade Card", "Unlock Card", "Random Card",
                                             "Unlock Random Card", "Lootbox", "NoAdsReward", "- None -", "XP",
                                             "UnlockReward", "Currency_SoftRange"}));
  flipride::RewardTrackProgress progress;
  // This kind takes its unique name from the asset name; it is not registered in rewards_.
  progress.SetName("RankProgress");
  EXPECT_EQ(progress.UniqueName(), "RankProgress");
  EXPECT_EQ(card_.LogCategory(), "CardReward");
  EXPECT_EQ(maxUpgrade_.LogCategory(), "Max Upgrade Card Reward");
  EXPECT_EQ(unlockCard_.LogCategory(), "Unlock Card Reward");
}

TEST_F(GameRewardAssetsTest, CardKindsAddUnlockOrFillTheCardOfTheirExtraData) {
  StartLootboxes();
  Grant("Card", 3, Id(CardID::COL_Fire));
  EXPECT_EQ(Card(CardID::COL_Fire).Total(), 3u);

  Card(CardID::VCL_Wispa).Add(5, "Cheat");
  // The card is filled up regardless of the amount of 1: it holds 5 copies and ends at 24, so 19
  // are added.
  Grant("Max Upgrade Card", 1, Id(CardID::VCL_Wispa));
  EXPECT_EQ(Card(CardID::VCL_Wispa).Total(), 24u);
  EXPECT_EQ(maxUpgrade_.LastCardsAdded, 19u);
  // For this card there is nothing to fill, and the grant does not even create save data.
  Grant("Max Upgrade Card", 1, Id(CardID::BST_Endless_SoftGemDouble));
  EXPECT_FALSE(Card(CardID::BST_Endless_SoftGemDouble).HasSaveData());

  // The amount of 7 plays no part. Unlocking creates save data with a total of 0, and a card that
  // is already owned keeps its 3 copies.
  Grant("Unlock Card", 7, Id(CardID::COL_Hexagon));
  EXPECT_TRUE(Card(CardID::COL_Hexagon).HasSaveData());
  EXPECT_EQ(Card(CardID::COL_Hexagon).Total(), 0u);
  Grant("Unlock Card", 7, Id(CardID::COL_Fire));
  EXPECT_EQ(Card(CardID::COL_Fire).Total(), 3u);
}

TEST_F(GameRewardAssetsTest, BadCardExtraDataIsLoggedAndGrantsNothing) {
  struct Case {
    const char* kind;
    std::string extra;
    const char* category;
    const char* message;
  };
  // Two failures are told apart. "abc", "x" and the empty text do not convert to a card id at all,
  // while VCL_Halo and 12345 convert but have no card here. The category shows which kind reported
  // it.
  const Case cases[] = {
      {"Card", "abc", "CardReward", "Could not convert 'abc' to a valid card"},
      {"Max Upgrade Card", "", "Max Upgrade Card Reward", "Could not convert '' to a valid card"},
      {"Card", Id(CardID::VCL_Halo), "CardReward", "Could not find card: 'VCL_Halo'"},
      {"Unlock Card", "12345", "Unlock Card Reward", "Could not find card: '12345'"},
      {"Unlock Random Card", "x", "Unlock Random Card Reward", "Could not convert 'x' to a valid card"},
  };
  StartLootboxes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + std::string(" ") + c.extra);
    // A new log for each case, so the comparison also proves that the grant wrote exactly one
    // message in its category.
    economytest::DevLogLines log;
    Grant(c.kind, 1, c.extra);
    EXPECT_EQ(log.Messages(c.category), (std::vector<std::string>{c.message}));
  }
}

TEST_F(GameRewardAssetsTest, RandomCardsGoToOwnedCardsOrTheExcessCard) {
  // Limiting the kind to trails leaves the default trail as the one owned card to draw, which
  // makes the result certain.
  random_card_.allowedTypes = {CardType::VehicleTrail};
  StartLootboxes();
  Grant("Random Card", 2, "");
  EXPECT_EQ(random_card_.LastGivenCard, &Card(CardID::VFX_Trail_Default));
  EXPECT_EQ(random_card_.LastGivenCardAmount, 2u);
  EXPECT_EQ(Card(CardID::VFX_Trail_Default).Total(), 2u);

  // 2 + 22 copies fill the default trail at 24. No owned trail can take more, so the next 4 go to
  // the excess card, and the trail that is not owned stays locked.
  Card(CardID::VFX_Trail_Default).Add(22, "Cheat");
  Grant("Random Card", 4, "");
  EXPECT_EQ(random_card_.LastGivenCard, &Card(CardID::Currency_Hard_Small));
  EXPECT_EQ(random_card_.LastGivenCardAmount, 4u);
  EXPECT_FALSE(Card(CardID::VFX_Trail_Fire).HasSaveData());

  // Here the draw is among locked cards. Fire is the only trail left, so the first grant must
  // unlock it and the second finds none and logs that.
  Grant("Unlock Random Card", 1, flipride::UnlockRandomCardRewardData::GetData(CardType::VehicleTrail));
  EXPECT_EQ(unlockRandom_.LastUnlockedCard, CardID::VFX_Trail_Fire);
  EXPECT_TRUE(Card(CardID::VFX_Trail_Fire).HasSaveData());
  economytest::DevLogLines log;
  Grant("Unlock Random Card", 1, flipride::UnlockRandomCardRewardData::GetData(CardType::VehicleTrail));
  EXPECT_EQ(log.Messages("Unlock Random Card Reward"),
            (std::vector<std::string>{"Could not find card of type: 'VehicleTrail'"}));

  // A card the rank track will give is never drawn.
  ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked() = {CardID::VFX_Death_Default};
  EXPECT_EQ(randomDropper_.GetDrop(false, {CardType::VehicleDeath}), CardID::Invalid);
  // The list is static and outlives the test, so it has to be emptied again. The same draw then
  // finds the card that was held back above.
  ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked().clear();
  EXPECT_EQ(randomDropper_.GetDrop(false, {CardType::VehicleDeath}), CardID::VFX_Death_Default);
}

TEST_F(GameRewardAssetsTest, ALootboxRewardQueuesItsBoxAmountTimes) {
  // No slots are needed, since the box is queued and never opened.
  Box("Shop_Big", 0, {});
  LootboxService& service = StartLootboxes();
  Grant("Lootbox", 2, "Shop_Big", "Chests");
  const auto inbox = service.Inbox();
  ASSERT_EQ(inbox.size(), 2u);
  for (const auto& entry : inbox) {
    EXPECT_EQ(entry.lootboxName, "Shop_Big");
    EXPECT_EQ(entry.origin, "Chests");
  }
  economytest::DevLogLines log;
  // Box names are compared with their case: shop_big does not match Shop_Big, so nothing is queued
  // and the count stays at 2.
  Grant("Lootbox", 1, "shop_big", "Chests");
  EXPECT_EQ(log.Messages("LootboxReward"), (std::vector<std::string>{"Could not load shop_big from Chests"}));
  EXPECT_EQ(service.LootboxQueueCount(), 2);
}

TEST_F(GameRewardAssetsTest, UnlockRewardDataParsesThreeNumbers) {
  struct Case {
    const char* text;
    flipride::UnlockRewardDataType data;
    bool result;
  };
  // Only three parts with one that is no number make the parse fail. A text with fewer or more
  // parts succeeds but yields default data, and "1;3;0" gives World, 3, 0.
  const Case cases[] = {
      {"", {}, true},        {"1;3", {}, true},
      {"1;x;0", {}, false},  {"1;3;0", {flipride::UnlockTypeEnum::World, 3, 0}, true},
      {"1;3;0;4", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The output starts with 9s, so a parse that left it untouched would show up in the cases that
    // expect default data.
    flipride::UnlockRewardDataType data{flipride::UnlockTypeEnum::World, 9, 9};
    EXPECT_EQ(flipride::UnlockRewardData::TryParse(c.text, data), c.result);
    EXPECT_EQ(data, c.data);
  }

  std::vector<flipride::UnlockRewardDataType> given;
  const ZK::Callback<flipride::UnlockRewardDataType> listen = ZK::Callback<flipride::UnlockRewardDataType>::Bind(
      &given, [&given](flipride::UnlockRewardDataType d) { given.push_back(d); });
  flipride::UnlockRewardAsset::UnlockRewardGiven.AddListener(listen);
  Grant("UnlockReward", 1, "1;2;0");
  Grant("UnlockReward", 1, "bad");
  // The event is static while the listener writes to a local vector, so it must be removed before
  // that vector goes away.
  flipride::UnlockRewardAsset::UnlockRewardGiven.RemoveListener(listen);
  // "bad" has one part instead of three, so the listener is still called, with default data.
  EXPECT_EQ(given, (std::vector<flipride::UnlockRewardDataType>{{flipride::UnlockTypeEnum::World, 2, 0}, {}}));
}

TEST_F(GameRewardAssetsTest, ARangeRewardSumsItsDrawsAndOtherKindsChangeNothing) {
  // The extra data is a zero-based index into these sizes: "2" picks {10, 20}.
  range_.sizes.data = {{1, 2}, {3, 5}, {10, 20}};
  withCurrencies_ = true;
  StartLootboxes();
  economytest::RecordingAnalytics analytics;
  engine::ScriptedRandomSource draws;
  // An amount of 3 takes three draws, 10 + 19 + 15 = 44. The amount of 0 and the index 4, past the
  // last size, take no draw and leave the balance alone.
  draws.PushInt(10).PushInt(19).PushInt(15);
  {
    // The scripted source replaces the current one only until the end of this block.
    engine::ScopedRandomSource scoped(draws);
    Grant("Currency_SoftRange", 3, "2", "Events");
    Grant("Currency_SoftRange", 0, "2", "Events");
    Grant("Currency_SoftRange", 1, "4", "Events");
  }
  EXPECT_EQ(draws.remaining(), 0u);
  EXPECT_EQ(flipride::GameCurrencyService::Instance()->Soft()->CurrentValue(), 44);

  int noAds = 0;
  const ZK::Callback<> count = ZK::Callback<>::Bind(&noAds, [&noAds] { ++noAds; });
  flipride::NoAdsRewardAsset::NoAdsReward.AddListener(count);
  Grant("NoAdsReward", 1, "");
  flipride::NoAdsRewardAsset::NoAdsReward.RemoveListener(count);
  EXPECT_EQ(noAds, 1);
  Grant("XP", 5, "");
  Grant("- None -", 5, "");
  EXPECT_EQ(flipride::GameCurrencyService::Instance()->Soft()->CurrentValue(), 44);
}

}  // namespace
