// Display conditions: the order of evaluation, the chance, the rank and
// the log of a list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "services/conditions/TrovikConditions.h"
#include "support/DevLogLines.h"

namespace {

using flipride::BaseTrovikCondition;
using flipride::TrovikConditionExtensions;

// A condition with a fixed answer that notes each evaluation.
class JournalCondition : public BaseTrovikCondition {
 public:
  JournalCondition(std::string name, bool answer, std::vector<std::string>& journal)
      : name_(std::move(name)), answer_(answer), journal_(journal) {}
  // Notes the name before answering, so a condition that returns false still appears in the
  // journal. The journal is a reference member, which is why a const method can add to it.
  bool ProcessCondition() const override {
    journal_.push_back(name_);
    return answer_;
  }
  std::shared_ptr<BaseTrovikCondition> GenerateNewCondition() const override { return nullptr; }
  std::string StringifyCondition() const override { return name_; }

 private:
  std::string name_;
  bool answer_;
  // Shared by all conditions of a test, so it shows the order across them. It must outlive them.
  std::vector<std::string>& journal_;
};

// Only the current rank varies; the other two answers are constants. The rank is an index that
// starts at zero.
class FixedRank : public flipride::IPlayerRank {
 public:
  std::int32_t rank = 0;
  std::int32_t CurrentRank() const override { return rank; }
  std::int32_t HighestRankIndex() const override { return 20; }
  std::int32_t BonusUnlockRank() const override { return 0; }
};

// For a, b, c the walk asks c (true), then b (false) and stops, so a is never asked. An empty list
// counts as met.
TEST(TrovikConditions, AListIsEvaluatedFromTheLastAndStopsAtTheFirstFalse) {
  EXPECT_TRUE(TrovikConditionExtensions::MetAllConditions({}));
  std::vector<std::string> journal;
  JournalCondition a("a", true, journal), b("b", false, journal), c("c", true, journal);
  const std::vector<BaseTrovikCondition*> list{&a, &b, &c};
  EXPECT_FALSE(TrovikConditionExtensions::MetAllConditions(list));
  EXPECT_EQ(journal, (std::vector<std::string>{"c", "b"}));
  journal.clear();
  const std::vector<BaseTrovikCondition*> allTrue{&a, &c};
  EXPECT_TRUE(TrovikConditionExtensions::MetAllConditions(allTrue));
  EXPECT_EQ(journal, (std::vector<std::string>{"c", "a"}));
}

// The fixed seed makes the counts repeatable. A chance of 0.25 over 1000 draws should pass about
// 250 times, and the bounds leave 70 on either side; 0 and 1 allow no deviation.
TEST(TrovikConditions, AChanceOfZeroNeverPassesAndOneAlwaysDoes) {
  engine::Random::InitState(29);
  const struct {
    float chance;
    int low, high;
  } cases[] = {{0.0f, 0, 0}, {1.0f, 1000, 1000}, {0.25f, 180, 320}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.chance);
    flipride::ChanceCondition chance;
    chance.chance = k.chance;
    int passed = 0;
    for (int i = 0; i < 1000; ++i) passed += chance.ProcessCondition();
    EXPECT_GE(passed, k.low);
    EXPECT_LE(passed, k.high);
  }
}

// The requirement is compared with the index plus one: for a requirement of 5, index 3 is rank 4
// and fails, index 4 is rank 5 and passes. The condition left at its default passes at every index
// tried.
TEST(TrovikConditions, TheRankCountsFromOne) {
  FixedRank rank;
  // Declared after the rank it points to, so it is destroyed first.
  flipride::ScopedPort<flipride::IPlayerRank> port(&rank);
  flipride::RankCondition one, five, none;
  one.rankRequirement = 1;
  five.rankRequirement = 5;
  const std::pair<int, bool> cases[] = {{0, false}, {3, false}, {4, true}, {9, true}};
  for (const auto& [index, passes] : cases) {
    SCOPED_TRACE(index);
    rank.rank = index;
    EXPECT_TRUE(one.ProcessCondition());
    EXPECT_TRUE(none.ProcessCondition());
    EXPECT_EQ(five.ProcessCondition(), passes);
  }
  // The cast to a reference throws if the copy is of another condition type, so the check covers
  // the type as well as the value.
  auto copy = five.GenerateNewCondition();
  EXPECT_EQ(dynamic_cast<flipride::RankCondition&>(*copy).rankRequirement, 5);
}

TEST(TrovikConditions, WithoutOfferPacksAPackConditionFails) {
  flipride::PackIAPCondition pack;
  // An id is set, so the condition does not fail merely for lack of one.
  pack.purchaseID = "starter";
  EXPECT_FALSE(pack.ProcessCondition());
}

TEST(TrovikConditions, PrintingAListLogsTheHeaderThenTheConditionsFromTheLast) {
  testsupport::DevLogLines log;
  flipride::RankCondition rank;
  rank.rankRequirement = 5;
  flipride::ChanceCondition chance;
  chance.chance = 0.5f;
  // Chance is last in the list and therefore printed first. Header and conditions arrive as one
  // message with line breaks, not as a line each.
  const std::vector<BaseTrovikCondition*> list{&rank, &chance};
  TrovikConditionExtensions::PrintAllConditions(list);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].tag, ZK::DevLog::BuildTag("TrovikCondition"));
  EXPECT_EQ(log.lines()[0].message, "[TROVIK CONDITIONs REQUIREMENTS]\nChanceCondition: 0.5\nRankCondition: 5\n");
}

}  // namespace
