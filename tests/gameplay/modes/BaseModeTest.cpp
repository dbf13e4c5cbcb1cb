/*
 * Checks that modes compare and hash by unique name alone, whether through shared pointers,
 * references or Equals.
 */
#include <gtest/gtest.h>

#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/EndlessMode.h"

namespace runtest {
namespace {

TEST(BaseModeTest, ModesAreEqualByUniqueNameInEveryForm) {
  auto a = std::make_shared<RecordingMode>("Endless_0", nullptr);
  auto b = std::make_shared<RecordingMode>("Endless_0", nullptr, flipride::RunMode::TimedLevel);
  auto c = std::make_shared<RecordingMode>("Endless_1", nullptr);
  // Another class with the same name counts as the same mode.
  std::shared_ptr<flipride::BaseMode> test = std::make_shared<flipride::EndlessMode>(0);
  auto named = std::make_shared<RecordingMode>(test->UniqueName(), nullptr);
  const std::shared_ptr<flipride::BaseMode> none;

  // Two separate objects of different run modes: comparing addresses would make them unequal.
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(*a == *b);
  EXPECT_TRUE(a->Equals(*b));
  // Equal modes must hash alike, or unordered containers would miss them.
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_EQ(std::hash<flipride::BaseMode>{}(*a), std::hash<flipride::BaseMode>{}(*b));
  EXPECT_TRUE(test == named);
  EXPECT_TRUE(a != c);
  EXPECT_FALSE(a->Equals(*c));

  // Null equals null, but never a mode, with either operand on the left.
  EXPECT_TRUE(none == nullptr);
  EXPECT_TRUE(none == std::shared_ptr<flipride::BaseMode>());
  EXPECT_TRUE(a != none);
  EXPECT_TRUE(none != a);
  EXPECT_FALSE(a->Equals(static_cast<const flipride::BaseMode*>(nullptr)));
}

}  // namespace
}  // namespace runtest
