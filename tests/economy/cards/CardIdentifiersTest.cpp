/*
 * Pins down the arithmetic and the text forms of card ids without starting a core or a service.
 * Card types follow from number ranges, and the ids of the separate kinds map to card ids by fixed
 * offsets, so these expectations guard numbers that also appear in written XML. The last test
 * covers the tables keyed by rarity.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/XmlUtility.h"
#include "core/util/ArgumentException.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/CardRarity.h"
#include "economy/cards/UniqueCardID.h"

namespace {

using ZK::CardSystem::CardID;
using ZK::CardSystem::CardIDMath;
using ZK::CardSystem::CardType;
using ZK::CardSystem::UniqueCardID;
using ZK::CardSystem::VehicleID;

TEST(CardIdentifiersTest, TheRangeOfAnIdGivesItsType) {
  struct Case {
    const char* name;
    std::int32_t id;
    CardType type;
  };
  // The rows sit on both sides of the range borders. Ranges such as the vehicles include their
  // round first number, 10000, but the currencies start one past theirs: 2000000000 is Invalid and
  // 2000000001 is Currency.
  const Case cases[] = {
      {"negative", -5, CardType::Invalid},
      {"below the vehicles", 9999, CardType::Invalid},
      {"first vehicle id", 10000, CardType::Vehicle},
      {"last vehicle id", 19999, CardType::Vehicle},
      {"first colour id", 20000, CardType::VehicleColor},
      {"last trail id", 30999, CardType::VehicleTrail},
      {"first death id", 31000, CardType::VehicleDeath},
      {"last landing id", 32999, CardType::VehicleLanding},
      {"above the effects", 33000, CardType::Invalid},
      {"below the boosters", 39999, CardType::Invalid},
      {"first booster id", 40000, CardType::Booster},
      {"last booster id", 49999, CardType::Booster},
      {"above the boosters", 50000, CardType::Invalid},
      {"the currency lower limit itself", 2000000000, CardType::Invalid},
      {"first currency id", 2000000001, CardType::Currency},
      {"ticket", 2000000500, CardType::Currency},
      {"last currency id", 2000009999, CardType::Currency},
      {"above the currencies", 2000010000, CardType::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ids without an enum member are cast as well, because the type is derived from the number
    // alone.
    EXPECT_EQ(CardIDMath::GetCardType(static_cast<CardID>(c.id)), c.type);
  }
}

TEST(CardIdentifiersTest, KindIdsConvertByTheirOffsets) {
  EXPECT_EQ(CardIDMath::ToCardID(VehicleID::Trovik), CardID::VCL_Trovik);
  EXPECT_EQ(CardIDMath::ToVehicleID(CardID::VCL_MuscleMax), VehicleID::Muscle);
  EXPECT_EQ(CardIDMath::ToCardID(ZK::CardSystem::VehicleColorID::Laser), CardID::COL_Laser);
  EXPECT_EQ(CardIDMath::ToTrailID(CardID::VFX_Trail_Helix), ZK::CardSystem::TrailEffectID::Helix);
  EXPECT_EQ(CardIDMath::ToCardID(ZK::CardSystem::DeathEffectID::Light), CardID::VFX_Death_Light);
  EXPECT_EQ(CardIDMath::ToLandingID(CardID::VFX_Landing_Reactor), ZK::CardSystem::LandingEffectID::Reactor);
  EXPECT_EQ(CardIDMath::ToCardID(ZK::CardSystem::BoosterID::SoftGemDoubler), CardID::BST_Endless_SoftGemDouble);
  // An id of the wrong kind converts to a meaningless kind id.
  EXPECT_EQ(static_cast<std::int32_t>(CardIDMath::ToVehicleID(CardID::COL_Fire)), 10001);

  // Starts as a valid id so that the failed call can be seen to overwrite it with Invalid. Callers
  // cannot rely on the old value surviving.
  CardID found = CardID::VCL_Trovik;
  EXPECT_FALSE(CardIDMath::TryGetCardID(static_cast<VehicleID>(30), found));
  EXPECT_EQ(found, CardID::Invalid);
  EXPECT_TRUE(CardIDMath::TryGetCardID(VehicleID::Bumper, found));
  EXPECT_EQ(found, CardID::VCL_E_Bumper);
  // The vehicle kind id 29 plus the offset of 10000.
  EXPECT_EQ(static_cast<std::int32_t>(found), 10029);
}

TEST(CardIdentifiersTest, OnlyTheCurrenciesOfCurrencyCardsHaveCardIds) {
  EXPECT_EQ(CardIDMath::ToCardID(flipride::CurrencyType::Soft), CardID::Currency_Soft);
  EXPECT_EQ(CardIDMath::ToCardID(flipride::CurrencyType::Hard), CardID::Currency_Hard);
  EXPECT_EQ(CardIDMath::ToCardID(flipride::CurrencyType::Ticket), CardID::Currency_EventTicket);
  // Currencies without a card are refused with an exception instead of being mapped to Invalid, so
  // a caller has to rule them out beforehand.
  for (auto type : {flipride::CurrencyType::Bonus, flipride::CurrencyType::Star}) {
    try {
      CardIDMath::ToCardID(type);
      // Reached only when the conversion returns normally; without it a missing exception would go
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const ZK::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "c");
    }
  }
}

TEST(CardIdentifiersTest, AUniqueCardIdIsNamedByItsMemberAndWrittenAsItsNumber) {
  EXPECT_EQ(UniqueCardID(CardID::COL_Laser).UniqueName(), "COL_Laser");
  EXPECT_EQ(UniqueCardID(CardID::COL_Laser).ToString(), "COL_Laser");
  // IsValid rejects CardID::Invalid but does not ask whether the number is a member, so 12345
  // counts as valid and is named by its digits.
  const UniqueCardID unknown(static_cast<CardID>(12345));
  EXPECT_EQ(unknown.UniqueName(), "12345");
  EXPECT_TRUE(unknown.IsValid());
  EXPECT_FALSE(UniqueCardID(CardID::Invalid).IsValid());
  // Relies on the implicit conversion from UniqueCardID back to CardID.
  const CardID back = UniqueCardID(CardID::VCL_Halo);
  EXPECT_EQ(back, CardID::VCL_Halo);
  const UniqueCardID halo(CardID::VCL_Halo);
  const UniqueCardID sameHalo(CardID::VCL_Halo);
  // Goes through the interface pointer, so the comparison is by value between two separate
  // objects, and null compares as unequal.
  EXPECT_TRUE(halo.Equals(static_cast<const ZK::IBaseUniqueID*>(&sameHalo)));
  EXPECT_FALSE(halo.Equals(static_cast<const ZK::IBaseUniqueID*>(nullptr)));

  EXPECT_EQ(ZK::Serialization::XmlUtility::ObjectToString(UniqueCardID(CardID::VFX_Trail_Fire), false),
            "<UniqueCardID id=\"30001\" />");
  UniqueCardID read;
  ASSERT_TRUE(ZK::Serialization::XmlUtility::StringToObject("<UniqueCardID id=\"31002\" />", read));
  EXPECT_EQ(read.id, CardID::VFX_Death_Hexagon);
  // A number that is no member does not read.
  EXPECT_FALSE(ZK::Serialization::XmlUtility::StringToObject("<UniqueCardID id=\"12345\" />", read));
}

TEST(CardIdentifiersTest, APopulatedRarityTableHasAnEntryForEveryRarity) {
  ZK::CardSystem::RarityUint table;
  table.Populate();
  // Populate makes the entries with a zero value, Any included. A table that was not populated has
  // no entry to give, and Get throws, as the next table shows.
  EXPECT_EQ(table.data.size(), 6u);
  EXPECT_EQ(table.Get(ZK::CardSystem::CardRarity::Any), 0u);
  ZK::CardSystem::UIRarityDataTable looks;
  EXPECT_THROW(looks.Get(ZK::CardSystem::CardRarity::Rare), std::out_of_range);
}

}  // namespace
