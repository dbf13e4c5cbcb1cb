/*
 * Checks the rules in which the card kinds differ: copy limits and world locks of rank cards,
 * active period and cooldown of boosters, and payout and bundles of currency cards. Most of the
 * tests start the service on the fixture, then change an asset, a save record, the fake gameplay
 * or the fixed clock directly and read the card again. That works because cards look these values
 * up when asked. The gameplay fake and the currency service must be chosen before Start, which
 * wires them in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/cards/CardTestSupport.h"

namespace {

using cardtest::CardID;
using cardtest::CardRarity;

class CardKindsTest : public cardtest::CardServiceTest {};

TEST_F(CardKindsTest, ARankCardTakesCopiesUpToItsMaximum) {
  Start();
  flipride::VehicleCard& card = Vehicle(CardID::VCL_Wispa);
  card.Add(20, "Chests");
  // The maximum is 24, the sum of the fixture's table 0 + 2 + 6 + 16. From 20 copies, 5 more leave
  // an overflow of 1, and Add returns the 4 it accepted.
  EXPECT_EQ(card.CalculateOverflow(5), 1u);
  EXPECT_EQ(card.Add(5, "Chests"), 4u);
  EXPECT_EQ(card.Total(), 24u);
  EXPECT_TRUE(card.IsMaxedOut());
  EXPECT_EQ(card.Add(3, "Chests"), 0u);
  // A card left beyond its maximum by a save upgrade takes nothing more.
  card.SaveData()->total = 30;
  // With 30 held and a maximum of 24, the room left must count as 0. A plain unsigned 24 - 30
  // would wrap to a huge number and report no overflow.
  EXPECT_EQ(card.CalculateOverflow(2), 2u);
}

TEST_F(CardKindsTest, RewardEligibilityIsTheAssetsFlag) {
  Start();
  flipride::VehicleCard& card = Vehicle(CardID::VCL_Photon);
  EXPECT_FALSE(card.IsAllowedAsReward());
  // The card hands out its asset as const, so the flag is flipped through a cast. The asset
  // belongs to this test's fixture, so the change does not reach other tests.
  const_cast<flipride::VehicleCardAsset*>(card.Asset())->canDropRandomly = true;
  EXPECT_TRUE(card.IsAllowedAsReward());
  // 24 copies max out the card, and it still stays eligible: ownership and limits play no part in
  // this flag.
  card.Add(24, "Chests");
  EXPECT_TRUE(card.IsAllowedAsReward());
}

TEST_F(CardKindsTest, CardsOfALaterWorldAreLockedUntilThatWorldIsReached) {
  // Has to exist before Start, which passes the fake's run asset to the service.
  gameplay_ = std::make_unique<cardtest::FakeGameplay>();
  Start();
  flipride::VehicleCard& vehicle = Vehicle(CardID::VCL_Photon);
  vehicle.Asset()->world = 3;
  flipride::BoosterCard& booster = Booster();
  booster.Asset()->world = 3;
  // The booster is owned from here on, so the lock seen in the loop comes from its world alone.
  booster.Unlock();
  for (int highest : {0, 1, 2}) {
    SCOPED_TRACE(highest);
    gameplay_->highestUnlockedWorld = highest;
    // The asset's world counts from one and the highest unlocked world from zero, so world 3 opens
    // at 2.
    EXPECT_EQ(vehicle.IsLockedInWorld(), highest < 2);
    EXPECT_EQ(booster.IsLocked(), highest < 2);
  }
  // An owned rank card is never locked in its world.
  gameplay_->highestUnlockedWorld = 0;
  // This is where the kinds part: the owned booster above was still locked by its world, the owned
  // vehicle is not.
  vehicle.Unlock();
  EXPECT_FALSE(vehicle.IsLockedInWorld());
}

TEST_F(CardKindsTest, BoosterCopiesStackIntoOneActivePeriodThenCoolDown) {
  cardtest::FixedClock clock;
  Start();
  flipride::BoosterCard& booster = Booster();
  EXPECT_EQ(booster.BoosterTimeLeft(), ZK::TimeSpan());
  EXPECT_FALSE(booster.IsOnCooldown());

  clock.At(12, 0);
  booster.Add(2, "Shop");
  // One copy lasts 30 minutes, so two run from 12:00 to 13:00.
  EXPECT_EQ(booster.BoosterTimeLeft(), ZK::TimeSpan::FromMinutes(60));
  // Adding while it runs does not move the start.
  clock.At(12, 20);
  booster.Add(1, "Shop");
  EXPECT_EQ(booster.BoosterActivationTime(), ZK::DateTime(2024, 5, 1, 12, 0, 0, ZK::DateTimeKind::Utc));
  // Set back to two copies so that the period ends at 13:00 and not at 13:30.
  booster.SaveData()->total = 2;

  clock.At(13, 0);
  EXPECT_EQ(booster.BoosterTimeLeft(), ZK::TimeSpan());
  // The end of the period uses up the stacked copies together. The cooldown of 15 minutes counts
  // from that end.
  EXPECT_EQ(booster.Total(), 0u);
  EXPECT_EQ(booster.CooldownExpirationTime(), ZK::DateTime(2024, 5, 1, 13, 15, 0, ZK::DateTimeKind::Utc));
  clock.At(13, 14);
  EXPECT_TRUE(booster.IsOnCooldown());
  // The expiry moment itself no longer counts as cooldown: 13:14 is inside, 13:15 is not.
  clock.At(13, 15);
  EXPECT_FALSE(booster.IsOnCooldown());
  EXPECT_FALSE(booster.ConsumeCard());
}

// A stored time after now, up to the calendar's last day, neither throws nor
// holds the booster: one line, and it counts from now.
TEST_F(CardKindsTest, AStoredBoosterTimeAfterNowCountsFromNowWithOneLine) {
  cardtest::FixedClock clock;
  Start();
  flipride::BoosterCard& booster = Booster();
  clock.At(12, 0);
  booster.Add(1, "Shop");
  const ZK::DateTime now(2024, 5, 1, 12, 0, 0, ZK::DateTimeKind::Utc);
  // The first two values lie so near the end of the calendar that adding a duration to them could
  // leave its range; the third is an ordinary time three days ahead.
  for (const ZK::DateTime stored : {ZK::DateTime::MaxValue, ZK::DateTime(9999, 12, 31, 0, 0, 0, ZK::DateTimeKind::Utc),
                                    now + ZK::TimeSpan::FromDays(3)}) {
    SCOPED_TRACE(stored.ToString());
    booster.SaveData()->total = 1;
    booster.SaveData()->boosterActivationTime = stored;
    economytest::DevLogLines log;
    EXPECT_EQ(booster.BoosterTimeLeft(), ZK::TimeSpan::FromMinutes(30));
    // The stored time has been replaced by now, so the booster gets its normal 30 minutes and not
    // the days in between.
    EXPECT_EQ(booster.BoosterActivationTime(), now);
    ASSERT_EQ(log.Messages("Save").size(), 1u);
    EXPECT_NE(log.Messages("Save")[0].find(".boosterActivationTime"), std::string::npos);

    // Without copies there is no active period, which leaves the cooldown time to be tested by
    // itself.
    booster.SaveData()->total = 0;
    booster.SaveData()->cooldownExpirationTime = stored;
    log.Clear();
    EXPECT_TRUE(booster.IsOnCooldown());
    EXPECT_EQ(booster.CooldownExpirationTime(), now + ZK::TimeSpan::FromMinutes(15));
    // Asked again on purpose: the first call corrects the record, so later calls find a normal
    // time and log nothing.
    EXPECT_TRUE(booster.IsOnCooldown());
    ASSERT_EQ(log.Messages("Save").size(), 1u) << "one line, not one a frame";
    EXPECT_NE(log.Messages("Save")[0].find(".cooldownExpirationTime"), std::string::npos);
  }
}

TEST_F(CardKindsTest, CurrencyCardsPayCurrencyAndKeepNothing) {
  withCurrencies_ = true;
  Start();
  flipride::CurrencyCardAsset& asset =
      *dynamic_cast<flipride::CurrencyCardAsset*>(&database_.GetByID(CardID::Currency_Soft));
  // Halves round to the even number: 2.5 gives 2, 7.5 gives 8 and 12.5 gives 12.
  asset.currencyPerCard = 2.5f;
  EXPECT_EQ(asset.GetCurrencyCount(1), 2);
  EXPECT_EQ(asset.GetCurrencyCount(3), 8);
  EXPECT_EQ(asset.GetCurrencyCount(5), 12);
  asset.currencyPerCard = 1e10f;
  // A product beyond the 32-bit range is clamped to the largest value.
  EXPECT_EQ(asset.GetCurrencyCount(1), std::numeric_limits<std::int32_t>::max());
  asset.currencyPerCard = 2.5f;

  auto* currencies = flipride::GameCurrencyService::Instance();
  ZK::CardSystem::ICard& soft = ZK::CardSystem::CardIDMath::GetCard(CardID::Currency_Soft);
  // The return value counts copies kept, which is 0 here even though 3 cards pay 8 coins into the
  // soft currency.
  EXPECT_EQ(soft.Add(3, "Chests"), 0u);
  EXPECT_EQ(currencies->Soft()->CurrentValue(), 8);
  EXPECT_FALSE(soft.HasSaveData());
  ZK::CardSystem::CardIDMath::GetCard(CardID::Currency_Hard_Small).Add(4, "Chests");
  EXPECT_EQ(currencies->Hard()->CurrentValue(), 4);
  ZK::CardSystem::CardIDMath::GetCard(CardID::Currency_EventTicket).Add(2, "Chests");
  EXPECT_EQ(currencies->Ticket()->CurrentValue(), 2);
}

TEST(CurrencyCardAssetTest, BundlesAreChosenByTheirMinimalAmount) {
  flipride::CurrencyCardAsset asset;
  asset.icon = "CoinIcon";
  economytest::DevLogLines log;
  // Without any sizes a fallback bundle with a minimal amount of 100 is returned, and the gap is
  // logged.
  EXPECT_EQ(asset.GetBundleData(250).minimalAmount, 100);
  EXPECT_EQ(log.Messages("CurrencyCard"),
            (std::vector<std::string>{"No BundleDatas defined in ShopSizes in the Currency Card Settings"}));

  // Deliberately out of order, so the choice cannot depend on the list being sorted.
  asset.shopSizes = {{100, "Small", CardRarity::Common}, {500, "Big", CardRarity::Epic}, {200, "", CardRarity::Rare}};
  // The largest minimal amount that does not exceed the value wins: 200 for 250. A value below
  // them all, such as 50, gets the smallest bundle.
  EXPECT_EQ(asset.GetBundleData(250).minimalAmount, 200);
  EXPECT_EQ(asset.GetBundleData(50).rarity, CardRarity::Common);
  EXPECT_EQ(asset.GetBundleData(50).minimalAmount, 100);
  EXPECT_EQ(asset.GetBundleSprite(600), "Big");
  EXPECT_EQ(asset.GetBundleSprite(250), "CoinIcon");
}

}  // namespace
