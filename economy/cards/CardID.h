#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"

namespace ZK::CardSystem {

// The kind-specific ids that gameplay uses to pick a vehicle, a colour, an
// effect or a booster; a card id is its kind's offset plus one of them.
enum class VehicleID : std::int32_t {
  Invalid = 0,
  Wispa = 1,
  TrailScout = 2,
  Domeback = 3,
  RangeBike = 4,
  MudRake = 5,
  NeoTrovik = 6,
  Dynaform = 7,
  Muscle = 8,
  DuneBug = 9,
  Photon = 10,
  DarkTrovik = 11,
  // The vehicle every new player owns and rides.
  Trovik = 12,
  Arrowhead = 13,
  Electron = 14,
  Gauss = 15,
  Jolt = 16,
  Griphon = 17,
  Reactron = 18,
  Vintage = 19,
  Split = 20,
  Halo = 21,
  Cyclone = 22,
  Polytron = 23,
  Vector = 24,
  Bearclaw = 25,
  Buster = 26,
  Razor = 27,
  Trike = 28,
  Bumper = 29,
};
ENGINE_ENUM_NAMES(VehicleID, Invalid, Wispa, TrailScout, Domeback, RangeBike, MudRake, NeoTrovik, Dynaform, Muscle,
                  DuneBug, Photon, DarkTrovik, Trovik, Arrowhead, Electron, Gauss, Jolt, Griphon, Reactron, Vintage,
                  Split, Halo, Cyclone, Polytron, Vector, Bearclaw, Buster, Razor, Trike, Bumper)

// Colours by hundreds per world (ColorConst::WORLD_OFFSET).
enum class VehicleColorID : std::int32_t {
  Default = 0,
  Fire = 1,
  Hexagon = 2,
  Holopixel = 100,
  Laser = 101,
  Reactor = 102,
  Helix = 200,
  CosmicRift = 201,
  Light = 202,
};
ENGINE_ENUM_NAMES(VehicleColorID, Default, Fire, Hexagon, Holopixel, Laser, Reactor, Helix, CosmicRift, Light)

// Effects by tens per world (EffectsConst::WORLD_OFFSET); the three effect
// families share their members.
#define ZK_CARD_EFFECT_ID(Name)    \
  enum class Name : std::int32_t { \
    Default = 0,                   \
    Fire = 1,                      \
    Hexagon = 2,                   \
    Holopixel = 10,                \
    Laser = 11,                    \
    Reactor = 12,                  \
    Helix = 20,                    \
    CosmicRift = 21,               \
    Light = 22,                    \
  };                               \
  ENGINE_ENUM_NAMES(Name, Default, Fire, Hexagon, Holopixel, Laser, Reactor, Helix, CosmicRift, Light)

ZK_CARD_EFFECT_ID(TrailEffectID)
ZK_CARD_EFFECT_ID(DeathEffectID)
ZK_CARD_EFFECT_ID(LandingEffectID)

#undef ZK_CARD_EFFECT_ID

enum class BoosterID : std::int32_t {
  Invalid = -1,
  SoftGemDoubler = 0,
};
ENGINE_ENUM_NAMES(BoosterID, Invalid, SoftGemDoubler)

// Every card of the game. The member names are part of the save format
// (collection texts name their cards by them) and are spelled as the saves
// have them, so several vehicle names differ from the VehicleID names. A card
// asset may carry an id that is no member; such an id reads as its number.
enum class CardID : std::int32_t {
  Invalid = 0,

  Currency_Soft = 2000000100,
  Currency_Soft_Tiny = 2000000110,
  Currency_Soft_Small = 2000000120,
  Currency_Soft_Medium = 2000000130,
  Currency_Soft_Large = 2000000140,
  Currency_Soft_Huge = 2000000150,
  Currency_Hard = 2000000300,
  Currency_Hard_Tiny = 2000000310,
  Currency_Hard_Small = 2000000320,
  Currency_Hard_Medium = 2000000330,
  Currency_Hard_Large = 2000000340,
  Currency_Hard_Huge = 2000000350,
  Currency_EventTicket = 2000000500,

  VCL_Wispa = 10001,
  VCL_TrailScout = 10002,
  VCL_Domeback = 10003,
  VCL_RangeBike = 10004,
  VCL_MudRake = 10005,
  VCL_NeoTrovik = 10006,
  VCL_Dynaform = 10007,
  VCL_MuscleMax = 10008,
  VCL_DuneBug = 10009,
  VCL_Photon = 10010,
  VCL_DarkTrovik = 10011,
  VCL_Trovik = 10012,
  VCL_Arrowhead = 10013,
  VCL_Electron = 10014,
  VCL_Gauss = 10015,
  VCL_Jolt = 10016,
  VCL_Griphon = 10017,
  VCL_Reactron = 10018,
  VCL_Vintage = 10019,
  VCL_Split = 10020,
  VCL_Halo = 10021,
  VCL_Cyclone = 10022,
  VCL_3_Polytron = 10023,
  VCL_3_Vector = 10024,
  VCL_3_Bearclaw = 10025,
  VCL_3_Buster = 10026,
  VCL_3_Razor = 10027,
  VCL_3_Trike = 10028,
  VCL_E_Bumper = 10029,

  COL_Default = 20000,
  COL_Fire = 20001,
  COL_Hexagon = 20002,
  COL_Holopixel = 20100,
  COL_Laser = 20101,
  COL_Reactor = 20102,
  COL_Helix = 20200,
  COL_CosmicRift = 20201,
  COL_Light = 20202,

  VFX_Trail_Default = 30000,
  VFX_Trail_Fire = 30001,
  VFX_Trail_Hexagon = 30002,
  VFX_Trail_Holopixel = 30010,
  VFX_Trail_Laser = 30011,
  VFX_Trail_Reactor = 30012,
  VFX_Trail_Helix = 30020,
  VFX_Trail_CosmicRift = 30021,
  VFX_Trail_Light = 30022,

  VFX_Death_Default = 31000,
  VFX_Death_Fire = 31001,
  VFX_Death_Hexagon = 31002,
  VFX_Death_Holopixel = 31010,
  VFX_Death_Laser = 31011,
  VFX_Death_Reactor = 31012,
  VFX_Death_Helix = 31020,
  VFX_Death_CosmicRift = 31021,
  VFX_Death_Light = 31022,

  VFX_Landing_Default = 32000,
  VFX_Landing_Fire = 32001,
  VFX_Landing_Hexagon = 32002,
  VFX_Landing_Holopixel = 32010,
  VFX_Landing_Laser = 32011,
  VFX_Landing_Reactor = 32012,
  VFX_Landing_Helix = 32020,
  VFX_Landing_CosmicRift = 32021,
  VFX_Landing_Light = 32022,

  BST_Endless_SoftGemDouble = 40000,
};
ENGINE_ENUM_NAMES(CardID, Invalid, Currency_Soft, Currency_Soft_Tiny, Currency_Soft_Small, Currency_Soft_Medium,
                  Currency_Soft_Large, Currency_Soft_Huge, Currency_Hard, Currency_Hard_Tiny, Currency_Hard_Small,
                  Currency_Hard_Medium, Currency_Hard_Large, Currency_Hard_Huge, Currency_EventTicket, VCL_Wispa,
                  VCL_TrailScout, VCL_Domeback, VCL_RangeBike, VCL_MudRake, VCL_NeoTrovik, VCL_Dynaform, VCL_MuscleMax,
                  VCL_DuneBug, VCL_Photon, VCL_DarkTrovik, VCL_Trovik, VCL_Arrowhead, VCL_Electron, VCL_Gauss, VCL_Jolt,
                  VCL_Griphon, VCL_Reactron, VCL_Vintage, VCL_Split, VCL_Halo, VCL_Cyclone, VCL_3_Polytron,
                  VCL_3_Vector, VCL_3_Bearclaw, VCL_3_Buster, VCL_3_Razor, VCL_3_Trike, VCL_E_Bumper, COL_Default,
                  COL_Fire, COL_Hexagon, COL_Holopixel, COL_Laser, COL_Reactor, COL_Helix, COL_CosmicRift, COL_Light,
                  VFX_Trail_Default, VFX_Trail_Fire, VFX_Trail_Hexagon, VFX_Trail_Holopixel, VFX_Trail_Laser,
                  VFX_Trail_Reactor, VFX_Trail_Helix, VFX_Trail_CosmicRift, VFX_Trail_Light, VFX_Death_Default,
                  VFX_Death_Fire, VFX_Death_Hexagon, VFX_Death_Holopixel, VFX_Death_Laser, VFX_Death_Reactor,
                  VFX_Death_Helix, VFX_Death_CosmicRift, VFX_Death_Light, VFX_Landing_Default, VFX_Landing_Fire,
                  VFX_Landing_Hexagon, VFX_Landing_Holopixel, VFX_Landing_Laser, VFX_Landing_Reactor, VFX_Landing_Helix,
                  VFX_Landing_CosmicRift, VFX_Landing_Light, BST_Endless_SoftGemDouble)

// The name of an id: the member name, or the decimal number of an id that
// is no member.
std::string CardIDName(CardID id);

}  // namespace ZK::CardSystem
