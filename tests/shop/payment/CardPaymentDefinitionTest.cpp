/*
 * Checks what a card payment adds to a game payment: the card id written as reward data, the
 * rarity text and the rarity colour, and that price handling stays the same. Each test fills in a
 * definition by hand and reads it back. The texts come from a small English table that the fixture
 * registers, and the colours from card settings that exist only for part of one test.
 */
#include <gtest/gtest.h>

#include "economy/cards/CardIDRewardData.h"
#include "economy/cards/GameCardSettings.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "shop/payment/CardPaymentDefinition.h"

namespace {

using flipride::CardPaymentDefinition;
using ZK::CardSystem::CardID;
using ZK::CardSystem::CardIDRewardData;
using ZK::CardSystem::CardRarity;

class CardPaymentDefinitionTest : public ::testing::Test {
 protected:
  // Clears first so that terms from elsewhere cannot answer. The table is registered by address,
  // so TearDown has to clear it again before the fixture's member is destroyed.
  void SetUp() override {
    english_.language = "English";
    english_.culture = "en-US";
    english_.terms = {{"Rarity/Epic", "Epic"}, {"Shop/Deal/Limited", "Limited!"}};
    engine::Localization::Clear();
    engine::Localization::AddTable(&english_);
  }
  void TearDown() override { engine::Localization::Clear(); }

  engine::TermTable english_;
};

TEST_F(CardPaymentDefinitionTest, NamesItsCardAsRewardDataThatReadsBack) {
  CardPaymentDefinition payment;
  payment.id = CardID::VCL_Wispa;
  // The extra data is the card's number as decimal text, not its name.
  EXPECT_EQ(payment.GetExtraData(), "10001");

  CardID read = CardID::Invalid;
  ASSERT_TRUE(CardIDRewardData::TryParse(payment.GetExtraData(), read));
  EXPECT_EQ(read, CardID::VCL_Wispa);
  // An id outside the members keeps its number.
  ASSERT_TRUE(CardIDRewardData::TryParse("123", read));
  EXPECT_EQ(CardIDRewardData::GetData(read), "123");

  // Rejected are empty text, a name, a number with a trailing character and a number too large for
  // 32 bits. The output is set to a different card first, to show that a failed parse leaves it
  // untouched.
  for (const char* bad : {"", "Wispa", "10001x", "99999999999"}) {
    SCOPED_TRACE(bad);
    read = CardID::VCL_Photon;
    EXPECT_FALSE(CardIDRewardData::TryParse(bad, read));
    EXPECT_EQ(read, CardID::VCL_Photon);
  }
}

TEST_F(CardPaymentDefinitionTest, RarityTextIsTheRaritysNameOrTheCustomText) {
  CardPaymentDefinition payment;
  payment.rarity = CardRarity::Epic;
  // The switch is still at its default here, so the custom text wins although a rarity is set.
  payment.customRarityText = engine::LocalizedString("Shop/Deal/Limited");
  EXPECT_EQ(payment.RarityText(), "Limited!");

  payment.useRarityText = true;
  EXPECT_EQ(payment.RarityText(), "Epic");
  // Any has no name.
  payment.rarity = CardRarity::Any;
  EXPECT_EQ(payment.RarityText(), "");
}

TEST_F(CardPaymentDefinitionTest, RarityColourIsTheMainColourOfThePublishedCardLook) {
  CardPaymentDefinition payment;
  payment.rarity = CardRarity::Epic;
  // White is the answer while no card settings have been initialized.
  EXPECT_EQ(payment.RarityTextColor(), engine::Color::white());

  {
    // These settings live only to the end of the block, which lets the check after it see the
    // colour go back to white.
    flipride::GameCardSettings settings;
    settings.uiCardSettings.ui.Populate();
    settings.uiCardSettings.ui.data[static_cast<int>(CardRarity::Epic)].main = engine::Color(0.6f, 0.2f, 0.9f);
    settings.Initialize();
    EXPECT_EQ(payment.RarityTextColor(), engine::Color(0.6f, 0.2f, 0.9f));
    // Only Epic was given a colour, so Common still reads as white.
    payment.rarity = CardRarity::Common;
    EXPECT_EQ(payment.RarityTextColor(), engine::Color::white());
  }
  // Settings that are gone are no longer read.
  payment.rarity = CardRarity::Epic;
  EXPECT_EQ(payment.RarityTextColor(), engine::Color::white());
}

TEST_F(CardPaymentDefinitionTest, PaysAndReadsLikeAnyGamePayment) {
  CardPaymentDefinition payment;
  payment.pay = flipride::PaymentOption::Currency;
  payment.amount = 60;
  payment.data = "Soft";
  payment.cardCount = 3;
  EXPECT_EQ(payment.BuyString(), "60<sprite index=2 >");
  // Called through the base type the text keeps its sprite form, so BuyString has to stay virtual;
  // the plain base definition would give "Soft:60".
  const flipride::PaymentDefinition& base = payment;
  EXPECT_TRUE(base.IsCurrency());
  EXPECT_EQ(base.BuyString(), "60<sprite index=2 >");
}

}  // namespace
