/*
 * Covers a reward definition from two sides: granting it by id, and writing and reading it as XML
 * or JSON. The fixture registers one recording reward under the id Recorder, and its effects land
 * in a journal, so that a test can compare the order of steps as a plain list. The form tests use
 * no fixture and compare the written text character by character.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/JSONUtility.h"
#include "core/save/XmlUtility.h"
#include "economy/EconomyTestSupport.h"
#include "economy/rewards/BaseRewardExtraData.h"
#include "economy/rewards/RewardDefinition.h"
#include "economy/rewards/RewardSet.h"
#include "economy/rewards/Rewards.h"
#include "engine/platform/Log.h"

namespace {

using economytest::DevLogLines;
using economytest::RecordingReward;
using flipride::RewardDefinition;
using ZK::Serialization::JSONUtility;
using ZK::Serialization::XmlUtility;

RewardDefinition Definition(const std::string& id, std::int32_t amount, const std::string& extra = "") {
  RewardDefinition d;
  d.SetID(id);
  d.amount = amount;
  d.extraData = extra;
  return d;
}

class RewardDefinitionTest : public ::testing::Test {
 protected:
  RewardDefinitionTest() {
    // A gain leaves two entries that differ in their first letter: "OnGain" comes from the
    // reward's own recording, "onGain" from this listener.
    reward.onGain.AddListener(ZK::Callback<std::uint32_t>::Bind(
        this, [this](std::uint32_t amount) { journal.push_back("onGain " + std::to_string(amount)); }));
    collection.assets = std::vector<engine::Ref<flipride::RewardAsset>>{&reward};
    // Runs after the asset is in the list, so that the id Recorder can be found by a grant.
    collection.Initialize();
  }

  // Has to stay above `reward`: members are built in the order of declaration, and the reward
  // takes the journal in its constructor.
  std::vector<std::string> journal;
  RecordingReward reward{"Recorder", journal};
  flipride::Rewards collection;
};

TEST_F(RewardDefinitionTest, AGrantLogsThenAppliesTheAssetThenRaisesOnGainOnce) {
  DevLogLines log;
  const auto intoJournal = ZK::DevLog::LogEvent::Bind(
      &journal, [this](engine::LogType, const std::string&, const std::string& m) { journal.push_back(m); });
  // The log writes into the same journal for the length of one grant, which is what makes the
  // order of log line and effects visible.
  ZK::DevLog::OnEveryLog.AddListener(intoJournal);
  Definition("Recorder", 40, "bike").GetRewards("Run_Test");
  ZK::DevLog::OnEveryLog.RemoveListener(intoJournal);
  EXPECT_EQ(journal, (std::vector<std::string>{"Processing reward from Run_Test: 40x Recorder bike",
                                               "OnGain 40 Run_Test bike", "onGain 40"}));
  EXPECT_EQ(log.Messages("Rewards"), (std::vector<std::string>{"Processing reward from Run_Test: 40x Recorder bike"}));

  // Applied directly, the asset does the same without the line.
  journal.clear();
  // A direct call skips the definition and with it the "Processing reward" line. The empty extra
  // data leaves a space at the end of the entry.
  reward.Gain(3, "Shop", "");
  EXPECT_EQ(journal, (std::vector<std::string>{"OnGain 3 Shop ", "onGain 3"}));
}

TEST_F(RewardDefinitionTest, AnIdThatNamesNoAssetIsLoggedAndGrantsNothing) {
  engine::LogCapture quiet;
  DevLogLines log;
  Definition("Card_Bike7", 1).GetRewards("Run");
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogType::Error);
  EXPECT_EQ(log.Messages("Rewards"), (std::vector<std::string>{"Could not find reward with ID: Card_Bike7"}));
  // A definition without an id is not passed over in silence: the grant reports it like an unknown
  // one, with a placeholder for the id.
  RewardDefinition blank;
  EXPECT_FALSE(blank.IsValid());
  blank.GetRewards("Run");
  // The log now holds two messages, so the last one is compared.
  EXPECT_EQ(log.Messages("Rewards").back(), "Could not find reward with ID: - INVALID -");
}

TEST(RewardDefinitionFormTest, XmlAttributesLeaveOutBlankDataAndReadABadAmountAsZero) {
  struct Case {
    const char* name;
    RewardDefinition definition;
    const char* xml;
  };
  flipride::DirectedRewardDefinition directed;
  directed.SetID("Lootbox");
  directed.amount = 2;
  directed.rewardType = flipride::UI_RewardType::Shop;
  const Case cases[] = {
      {"no data", Definition("Currency_Soft", 5), R"(<Reward id="Currency_Soft" x="5" />)"},
      {"blank data", Definition("Currency_Soft", 5, " \t"), R"(<Reward id="Currency_Soft" x="5" />)"},
      {"data", Definition("Card", 1, "10003"), R"(<Reward id="Card" x="1" data="10003" />)"},
      {"directed", directed, R"(<Reward id="Lootbox" x="2" />)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XmlUtility::ObjectToString(c.definition, false), c.xml);
  }

  RewardDefinition read;
  // The amount must be a number as a whole: "12a" reads as 0, not as 12. The other attributes are
  // still read and the call succeeds.
  ASSERT_TRUE(XmlUtility::StringToObject(R"(<Reward id="Card" x="12a" data="7" />)", read));
  EXPECT_EQ(read.ID(), "Card");
  EXPECT_EQ(read.amount, 0);
  EXPECT_EQ(read.extraData, "7");
  // Spaces around the number are accepted and a negative amount is kept. The object is reused on
  // purpose: with no id in the text, the "Card" from the previous read must not remain.
  ASSERT_TRUE(XmlUtility::StringToObject(R"(<Reward x=" -3 " />)", read));
  EXPECT_FALSE(read.IsValid());
  EXPECT_EQ(read.amount, -3);
}

TEST(RewardDefinitionFormTest, JsonMembersAreIdXDataInThatOrder) {
  EXPECT_EQ(JSONUtility::ToJson(Definition("Currency_Hard", 3), false), R"({"id":"Currency_Hard","x":3})");
  EXPECT_EQ(JSONUtility::ToJson(Definition("Currency_Hard", 3, "  "), false), R"({"id":"Currency_Hard","x":3})");
  EXPECT_EQ(JSONUtility::ToJson(Definition("Lootbox", 1, "Gold"), false), R"({"id":"Lootbox","x":1,"data":"Gold"})");
  flipride::DirectedRewardDefinition directed;
  directed.SetID("XP");
  directed.rewardType = flipride::UI_RewardType::GameEvent;
  // An amount of 0 is written out, unlike blank data, and the reward type does not appear.
  EXPECT_EQ(JSONUtility::ToJson(directed, false), R"({"id":"XP","x":0})");

  // Writing has a fixed order of members, but reading accepts them in any order.
  const auto read = JSONUtility::FromJSON<RewardDefinition>(R"({"data":"Gold","x":4,"id":"Lootbox"})");
  EXPECT_EQ(read.ID(), "Lootbox");
  EXPECT_EQ(read.amount, 4);
  EXPECT_EQ(read.extraData, "Gold");
  // 5000000000 does not fit an int32. JSON throws here, where XML turns a bad amount into 0.
  EXPECT_THROW(JSONUtility::FromJSON<RewardDefinition>(R"({"id":"Lootbox","x":5000000000})"),
               ZK::Serialization::JsonSerializationException);
}

TEST(RewardDefinitionFormTest, ARewardSetWritesEachPresentEntryAsReward) {
  flipride::RewardSet set;
  set.rewards.emplace();
  set.rewards->push_back(std::make_shared<RewardDefinition>(Definition("Currency_Soft", 40)));
  // A null entry is skipped when writing: three go in and two come out, so after reading, the card
  // sits at index 1.
  set.rewards->push_back(nullptr);
  set.rewards->push_back(flipride::DirectedRewardDefinition::ConvertReward(Definition("Card", 2, "10001"),
                                                                           flipride::UI_RewardType::Endless));
  const std::string xml = XmlUtility::ObjectToString(set, false);
  EXPECT_EQ(xml, R"(<RewardSet><rewards><reward id="Currency_Soft" x="40" /><reward id="Card" x="2" data="10001" />)"
                 R"(</rewards></RewardSet>)");
  flipride::RewardSet read;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, read));
  // The checks on the list and its size are ASSERTs, because the lines below dereference it and
  // index into it.
  ASSERT_TRUE(read.rewards);
  ASSERT_EQ(read.rewards->size(), 2u);
  EXPECT_EQ((*read.rewards)[1]->ID(), "Card");
  EXPECT_EQ((*read.rewards)[1]->extraData, "10001");
}

TEST(RewardDefinitionFormTest, ATypedExtraDataViewReadsAndWritesTheText) {
  // The two overrides convert in opposite directions and have to match, so that a written pick
  // reads back as the same value.
  struct Count : flipride::BaseRewardExtraDataOf<int> {
    std::string DataToString() const override { return std::to_string(Pick()); }
    // Empty text needs its own case, since std::stoi throws when it finds no number.
    int StringToData(const std::string& text) const override { return text.empty() ? 0 : std::stoi(text); }
  } view;
  RewardDefinition card = Definition("Card", 1, "10002");
  // Ties the view to this very definition, not to a copy: SetPick(10005) below changes the extra
  // data of `card` itself.
  view.Initialize(card);
  EXPECT_EQ(view.Pick(), 10002);
  view.SetPick(10005);
  EXPECT_EQ(card.extraData, "10005");
}

}  // namespace
