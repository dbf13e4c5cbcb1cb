/*
 * Defines the numeric ids of the game's sounds and the arithmetic that sorts them into categories.
 * An id carries its category in its thousands, so GetIntervalIndex needs no table, and a separate
 * name list lets ToString turn an id into text for logs. Number, block and name list have to be
 * kept in step by hand.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"

namespace ZK::Audio {

// The sounds game code asks for by id; the thousand-block is the category
// (AudioEnumSeparation). Shared by every layer that plays samples.
enum class AudioSampleID : std::int32_t {
  // Zero lies below the first block, so GetIntervalIndex gives 0, which matches no category.
  Silent = 0,
  UI_ButtonClick_Generic = 1001,
  UI_ButtonClick_Close = 1002,
  UI_Revive = 1003,
  // Not the same sound id as UI_LevelComplete, which is 1010; the two are easily mixed up.
  UI_LevelCompleted = 1004,
  UI_Compliment = 1005,
  UI_FlipScoreAdd = 1006,
  UI_ChallengeProgress = 1007,
  UI_LockedBike = 1008,
  UI_UnlockedBike = 1009,
  UI_LevelComplete = 1010,
  UI_SlotMachine = 1011,
  UI_StarAdded = 1012,
  UI_ButtonLocked = 1013,
  UI_RandomBikeOn = 1014,
  UI_RandomBikeOff = 1015,
  UI_MenuSwoosh = 1016,
  UI_ChallengePopupComplete = 1017,
  UI_ChallengePopupFailed = 1018,
  UI_BonusRide_EndPortal = 1019,
  UI_ChallengeClaimable = 1020,
  UI_ChallengeNew = 1021,
  UI_BonusLetterMenu = 1022,
  UI_BonusRideReady = 1023,
  UI_CardAnticipation = 1024,
  UI_CardClimax = 1025,
  UI_LootboxLanding = 1026,
  UI_CardFlyOut = 1027,
  UI_LootboxCapTwist = 1028,
  UI_RewardClaim = 1029,
  UI_ChallengeComplete = 1030,
  UI_RankUp = 1031,
  UI_SnapInPlace = 1032,
  // The number decides the category, not the name: 1033 / 1000 = 1 makes this a user interface
  // sound, while Pickup_GemGain at 3001 falls in block 3.
  UI_Pickup_GemGain = 1033,
  UI_RvButtonNoConnection = 1034,
  UI_GemCounter_Loop = 1035,
  UI_GemCounter_End = 1036,
  UI_RubyCounter_Loop = 1037,
  UI_RubyCounter_End = 1038,
  UI_RubyCounter_Spend = 1039,
  UI_GemCounter_Spend = 1040,
  // Values are written out at the start of each block and throughout, so inserting a member does
  // not shift the others. A block has room up to 999, here 2999, before an id would count as the
  // next category.
  Bike_Death = 2001,
  Bike_Boost = 2002,
  Bike_Stunt = 2003,
  Bike_Acceleration = 2004,
  Bike_PerfectLanding = 2005,
  Bike_JumpPad = 2006,
  Bike_Deceleration_Menu = 2007,
  Pickup_GemGain = 3001,
  Pickup_GemGain2 = 3002,
  Pickup_GemGain3 = 3003,
  Pickup_GemGain4 = 3004,
  Pickup_GemGain5 = 3005,
  Pickup_GemGain6 = 3006,
  Pickup_GemGain7 = 3007,
  Cannon_Enter = 4001,
  Cannon_Exit = 4002,
  GravitySwitch_On = 4003,
  GravitySwitch_Off = 4004,
  GlassRoad_Shatter = 4005,
  FallingSaw_Start = 4006,
  FallingSaw_Impact = 4007,
  Crusher_Start = 4008,
  Crusher_Impact_Fast = 4009,
  Crusher_Impact_Slow = 4010,
  Crusher_MovementLoop_Slow = 4011,
  Crusher_MovementLoop_Fast = 4012,
  Rocket_Start = 4013,
};
// Repeats the members by hand; a new id must be added here as well, or the list has no name for
// it.
ENGINE_ENUM_NAMES(AudioSampleID, Silent, UI_ButtonClick_Generic, UI_ButtonClick_Close, UI_Revive, UI_LevelCompleted,
                  UI_Compliment, UI_FlipScoreAdd, UI_ChallengeProgress, UI_LockedBike, UI_UnlockedBike,
                  UI_LevelComplete, UI_SlotMachine, UI_StarAdded, UI_ButtonLocked, UI_RandomBikeOn, UI_RandomBikeOff,
                  UI_MenuSwoosh, UI_ChallengePopupComplete, UI_ChallengePopupFailed, UI_BonusRide_EndPortal,
                  UI_ChallengeClaimable, UI_ChallengeNew, UI_BonusLetterMenu, UI_BonusRideReady, UI_CardAnticipation,
                  UI_CardClimax, UI_LootboxLanding, UI_CardFlyOut, UI_LootboxCapTwist, UI_RewardClaim,
                  UI_ChallengeComplete, UI_RankUp, UI_SnapInPlace, UI_Pickup_GemGain, UI_RvButtonNoConnection,
                  UI_GemCounter_Loop, UI_GemCounter_End, UI_RubyCounter_Loop, UI_RubyCounter_End, UI_RubyCounter_Spend,
                  UI_GemCounter_Spend, Bike_Death, Bike_Boost, Bike_Stunt, Bike_Acceleration, Bike_PerfectLanding,
                  Bike_JumpPad, Bike_Deceleration_Menu, Pickup_GemGain, Pickup_GemGain2, Pickup_GemGain3,
                  Pickup_GemGain4, Pickup_GemGain5, Pickup_GemGain6, Pickup_GemGain7, Cannon_Enter, Cannon_Exit,
                  GravitySwitch_On, GravitySwitch_Off, GlassRoad_Shatter, FallingSaw_Start, FallingSaw_Impact,
                  Crusher_Start, Crusher_Impact_Fast, Crusher_Impact_Slow, Crusher_MovementLoop_Slow,
                  Crusher_MovementLoop_Fast, Rocket_Start)

// Log lines name an id by its member's name.
inline std::string ToString(AudioSampleID id) { return engine::EnumNameOrNumber(id); }

// The categories' thousand-blocks.
enum class AudioEnumSeparation : std::int32_t {
  // Interval is the block size and only happens to equal UserInterface, the first block's start.
  // The two compare equal, so a switch cannot have a case for both.
  Interval = 1000,
  UserInterface = 1000,
  Bike = 2000,
  Pickups = 3000,
  Interactables = 4000,
};

// The category block of an id: id / 1000.
constexpr std::int32_t GetIntervalIndex(AudioSampleID id) {
  // Integer division drops the sound's own number: Bike_Stunt gives 2003 / 1000 = 2. The result is
  // the block's index, not its start, so compare it with Bike / Interval and not with Bike itself.
  return static_cast<std::int32_t>(id) / static_cast<std::int32_t>(AudioEnumSeparation::Interval);
}

}  // namespace ZK::Audio
