/*
 * Checks which localisation terms and translations the card type, currency and rarity helpers
 * return. The card type and currency cases look at the term key itself, while the rarity cases go
 * through the registered English table. That table sits in state shared by the whole process, so
 * the fixture clears it before and after a test.
 */
#include <gtest/gtest.h>

#include "core/log/DevLog.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/platform/Log.h"
#include "presentation/effects/LocalizedTerms.h"

namespace {

using namespace flipride;

class TermTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    english_.language = "English";
    english_.culture = "en-US";
    english_.terms = {{"Rarity/Common", "Common"},
                      {"Rarity/Rare", "Rare"},
                      {"Rarity/Epic", "Epic"},
                      {"Rarity/Legendary", "Legendary"}};
    engine::Localization::Clear();
    // The address of a fixture member is registered, so TearDown has to clear the list before that
    // member is destroyed.
    engine::Localization::AddTable(&english_);
  }
  void TearDown() override { engine::Localization::Clear(); }
  engine::TermTable english_;
};

TEST_F(TermTablesTest, CardTypesHaveTermsOnlyForTheCosmeticKinds) {
  struct Case {
    CardType type;
    const char* singular;
    const char* plural;
  };
  const Case cases[] = {
      {CardType::Vehicle, "CardType/Vehicle", "CardType/Vehicles"},
      {CardType::VehicleColor, "CardType/Color", "CardType/Colors"},
      {CardType::VehicleTrail, "CardType/Trail", "CardType/Trails"},
      {CardType::VehicleDeath, "CardType/Death", "CardType/Deaths"},
      {CardType::VehicleLanding, "CardType/Landing", "CardType/Landings"},
      {CardType::Booster, "", ""},
      {CardType::Currency, "", ""},
  };
  for (const Case& c : cases) {
    // The trace prints the numeric value of the enum, which identifies the failing row.
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(LocalizedCardType::LocalizeSingular(c.type).mTerm, c.singular);
    EXPECT_EQ(LocalizedCardType::LocalizePlural(c.type).mTerm, c.plural);
  }
}

TEST_F(TermTablesTest, CurrenciesBeyondSoftAndHardAreAnErrorWithAnEmptyTerm) {
  EXPECT_EQ(LocalizedCurrencyType::Localize(CurrencyType::Soft).mTerm, "UI/Currency/Soft");
  EXPECT_EQ(LocalizedCurrencyType::Localize(CurrencyType::Hard).mTerm, "UI/Currency/Hard");
  engine::LogCapture log;
  EXPECT_TRUE(LocalizedCurrencyType::Localize(CurrencyType::Bonus).IsEmpty());
  // A fatal check, because calling front() on an empty list would be undefined.
  ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
  const std::string line = log.entries().front().message;
  EXPECT_NE(line.find("[LocalizedCurrencyType]"), std::string::npos);
  EXPECT_NE(line.find("Bonus"), std::string::npos);
}

TEST_F(TermTablesTest, RaritiesAreTranslatedAtOnce) {
  EXPECT_EQ(LocalizedRarity::Localize(CardRarity::Epic), std::optional<std::string>("Epic"));
  // Special has no translation here: what the localisation answers for a
  // missing term (none).
  EXPECT_EQ(LocalizedRarity::Localize(CardRarity::Special), std::nullopt);
  // Any has no entry in the table either, so it gives no value instead of an empty string.
  EXPECT_EQ(LocalizedRarity::Localize(CardRarity::Any), std::nullopt);
  // The key is built even where no translation exists for it.
  EXPECT_EQ(LocalizedRarity::Term(CardRarity::Special), "Rarity/Special");
}

}  // namespace
