/*
 * Checks that enum names are matched exactly and that flag values are split into members, either
 * whole or bit by bit. The enums below are registered through macros, which give the helpers their
 * names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/util/EnumExtensions.h"

namespace ZK {
namespace {

enum class Color : std::int32_t { foo = 0, Red = 1, Green = 2 };
ENGINE_ENUM_NAMES(Color, foo, Red, Green)

enum class Parts : std::int32_t { None = 0, Wheel = 1, Frame = 2, WheelAndFrame = 3, Seat = 4, Bell = 16 };
// Listed out of numeric order, so the ascending results below cannot come from the order of
// registration.
ENGINE_FLAGS_ENUM_NAMES(Parts, None, Seat, Wheel, WheelAndFrame, Frame, Bell)

enum class NoZero : std::int32_t { A = 1, B = 2 };
// Has no member for zero, so GetFlags of 0 is empty here, whereas Parts gives None.
ENGINE_FLAGS_ENUM_NAMES(NoZero, A, B)

Parts operator|(Parts a, Parts b) { return static_cast<Parts>(static_cast<int>(a) | static_cast<int>(b)); }

TEST(EnumExtensionsTest, ToEnumMatchesExactNamesOnly) {
  using EnumExtensions::ToEnum;
  // The second argument is the fallback. Wrong case, digits and empty text all return it.
  EXPECT_EQ(ToEnum("Red", Color::Green), Color::Red);
  EXPECT_EQ(ToEnum("Foo", Color::Green), Color::Green);
  EXPECT_EQ(ToEnum("foo", Color::Green), Color::foo);
  EXPECT_EQ(ToEnum("red", Color::Green), Color::Green);
  EXPECT_EQ(ToEnum("1", Color::Green), Color::Green);
  EXPECT_EQ(ToEnum("", Color::Green), Color::Green);
}

TEST(EnumExtensionsTest, FlagsInAscendingOrder) {
  using namespace EnumExtensions;
  EXPECT_EQ(GetFlagValues<Parts>(), (std::vector<Parts>{Parts::Wheel, Parts::Frame, Parts::Seat, Parts::Bell}));
  EXPECT_EQ(GetFlags(Parts::Wheel | Parts::Seat), (std::vector<Parts>{Parts::Wheel, Parts::Seat}));
  // The largest members are taken first, so a combined member wins.
  EXPECT_EQ(GetFlags(Parts::WheelAndFrame | Parts::Bell), (std::vector<Parts>{Parts::WheelAndFrame, Parts::Bell}));
  // Here only single bits count, so 3 splits into 1 and 2 instead of staying WheelAndFrame.
  EXPECT_EQ(GetIndividualFlags(Parts::WheelAndFrame), (std::vector<Parts>{Parts::Wheel, Parts::Frame}));
  // No member has the bit 8, so nothing is returned.
  EXPECT_TRUE(GetFlags(static_cast<Parts>(8)).empty());
  EXPECT_EQ(GetFlags(Parts::None), (std::vector<Parts>{Parts::None}));
  EXPECT_TRUE(GetFlags(static_cast<NoZero>(0)).empty());
  EXPECT_TRUE(GetIndividualFlags(Parts::None).empty());

  EXPECT_EQ(FlagsToString(Parts::WheelAndFrame | Parts::Bell), "Wheel, Frame, Bell");
  EXPECT_EQ(FlagsToString(Parts::None), "");
}

}  // namespace
}  // namespace ZK
