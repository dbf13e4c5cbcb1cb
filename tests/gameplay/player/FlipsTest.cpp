/*
 * Checks how flips are counted from rotation angles, how finished jumps are sorted by their number
 * of flips, and how a jump record answers questions about its landing. The flip tests need no
 * engine, because they feed angles and counts straight into a Flips value. The road test builds
 * real road pieces, since the jump record takes pointers to them.
 */
#include <gtest/gtest.h>

#include <array>

#include "gameplay/player/BikeRig.h"
#include "gameplay/player/Flips.h"
#include "gameplay/player/JumpData.h"

namespace flipride {
namespace {

// The current angle is passed by reference and can be raised by the call. With a leniency of 20,
// 341 becomes 361, passes 360 and stays at 361; 339 would only reach 359, so it is not counted and
// stays as it was.
TEST(FlipsTest, CheckFlipPassesTheNextFullTurnStrictly) {
  struct Case {
    float last, current, leniency;
    bool counted;
    float currentAfter;
  };
  const Case cases[] = {
      {350.0f, 360.0f, 0.0f, false, 360.0f},  // exactly a full turn is not past it
      {355.0f, 360.5f, 0.0f, true, 360.5f},
      {330.0f, 341.0f, 20.0f, true, 361.0f},  // the first flip gets the leniency, for good
      {330.0f, 339.0f, 20.0f, false, 339.0f},
  };
  for (const Case& c : cases) {
    // A fresh value for each case keeps every check the first flip of its jump.
    Flips flips;
    float current = c.current;
    EXPECT_EQ(flips.CheckFlip(c.last, current, c.leniency), c.counted) << c.current;
    EXPECT_FLOAT_EQ(current, c.currentAfter);
  }
}

TEST(FlipsTest, LaterFlipsOfAJumpGetNoLeniency) {
  Flips flips;
  flips.isFlippingForward = true;
  float current = 341.0f;
  ASSERT_TRUE(flips.CheckFlip(330.0f, current, 20.0f));
  // The second flip has to pass 720. With leniency 715 would count as 735, so the expected refusal
  // shows that the leniency was spent on the first flip.
  float second = 715.0f;
  EXPECT_FALSE(flips.CheckFlip(700.0f, second, 20.0f));
  second = 721.0f;
  EXPECT_TRUE(flips.CheckFlip(715.0f, second, 20.0f));
  EXPECT_EQ(flips.forwardFlips, 2);
  EXPECT_EQ(flips.backwardFlips, 0);
  EXPECT_EQ(flips.currentFlips, 2);
}

TEST(FlipsTest, AddFlipCountSortsJumpsByTheirFlips) {
  Flips flips;
  for (int n : {0, 1, 2, 2, 3, 4, 5, 9, -1}) flips.AddFlipCount(n);
  EXPECT_EQ(flips.singleFlips, 1);
  EXPECT_EQ(flips.doubleFlips, 2);
  EXPECT_EQ(flips.tripleFlips, 1);
  EXPECT_EQ(flips.quadrupleFlips, 1);
  // The counts 5 and 9 alone would give 2, so the expected 3 needs one of 0 and -1 to land in this
  // counter too.
  EXPECT_EQ(flips.quintupleFlips, 3);
}

TEST(JumpDataTest, SpecialRoadMatchesEitherLandingPiece) {
  engine::HeadlessEngine engine;
  auto* magnetic = MakeRoad({0, 0}, {1, 0}, RoadPieceType::Magnetic)->GetComponent<RoadPiece>();
  auto* glass = MakeRoad({0, 0}, {1, 0}, RoadPieceType::Glass)->GetComponent<RoadPiece>();
  const JumpData both(Flips{}, false, 1.0f, magnetic, glass);
  const JumpData backOnly(Flips{}, false, 1.0f, nullptr, glass);
  const std::array<RoadPieceType, 1> wantGlass{RoadPieceType::Glass};
  const std::array<RoadPieceType, 1> wantGravity{RoadPieceType::Gravity};
  const std::array<RoadPieceType, 2> either{RoadPieceType::Gravity, RoadPieceType::Magnetic};
  // An empty list matches nothing, even with two special pieces at hand. Otherwise one match
  // between a wanted type and either piece is enough, and a null piece is passed over.
  EXPECT_FALSE(both.DidLandOnSpecialRoad({}));
  EXPECT_TRUE(both.DidLandOnSpecialRoad(wantGlass));
  EXPECT_TRUE(backOnly.DidLandOnSpecialRoad(wantGlass));
  EXPECT_FALSE(both.DidLandOnSpecialRoad(wantGravity));
  EXPECT_TRUE(both.DidLandOnSpecialRoad(either));
  EXPECT_FALSE(JumpData().DidLandOnSpecialRoad(wantGlass));
}

TEST(JumpDataTest, TextNamesFlipsPerfectAndDuration) {
  Flips flips;
  flips.forwardFlips = 2;
  flips.backwardFlips = 1;
  // The number in the text is the sum of forward and backward flips, 2 + 1; currentFlips is not
  // set here.
  EXPECT_EQ(JumpData(flips, true, 1.5f, nullptr, nullptr).ToString(), "Flips: 3 - Perfect: True - Duration 1.5");
}

}  // namespace
}  // namespace flipride
