// Rides the chunks that carry the track elements with the real bike and its
// autoplay, each on its own after the start chunk, and checks that the
// element did its part.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/track/CannonLauncher.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/ChunkRideSupport.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/JumpPad.h"
#include "gameplay/track/SpeedBooster.h"

namespace flipride {
namespace {

using chunkride::Outcome;

constexpr const char* kStart = "W0_Start";

// The first element of type T on the chunk named `name`.
template <class T>
T* ElementOn(const std::vector<engine::Ref<Chunk>>& laid, const std::string& name) {
  // Matches by prefix, so a suffix after the template name does no harm. Empty references are
  // skipped. The first chunk that matches ends the search, even when it carries no T and the
  // result is null.
  for (const engine::Ref<Chunk>& chunk : laid) {
    if (chunk && chunk->name().rfind(name, 0) == 0) return chunk->GetComponentInChildren<T>();
  }
  return nullptr;
}

template <class T>
bool Fired(const std::vector<engine::Ref<Chunk>>& laid, const std::string& name) {
  const T* element = ElementOn<T>(laid, name);
  // A use is read from canUseTime having risen above 0. A chunk that is not laid yet, or has no
  // such element, counts as not fired.
  return element != nullptr && element->canUseTime > 0.0f;
}

Outcome RideAndReport(const std::string& chunk, const chunkride::Watch& watch) {
  const Outcome o = chunkride::Ride(kStart, {chunk}, chunkride::Rider::Autoplay, 300.0f, watch);
  std::cout << "  " << chunk << ": " << chunkride::Describe(o) << "\n";
  return o;
}

TEST(ElementChunkRideTest, TheBikeRidesIntoTheSwitchedOnUpFieldAndIsLiftedOverThePit) {
  bool inField = false;
  const Outcome o = RideAndReport("W0_GravityLift", [&](const Player* bike, const auto&) {
    // The watch can be called without a bike, so this check comes before Gravity() is read.
    if (bike == nullptr) return;
    const GravityModifiable* gravity = bike->Gravity();
    if (gravity->IsBeingModified()) {
      inField = true;
      // Compared exactly: a second field with another pull acting on the bike would change the
      // value and fail here.
      EXPECT_EQ(gravity->CurrentGravityModifier(), engine::Vector2(0.0f, 13.0f));
    }
  });
  EXPECT_TRUE(inField) << "the field was entered, switched on";
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
}

TEST(ElementChunkRideTest, TheJumpPadLaunchesTheBikeOverThePit) {
  bool launched = false;
  const Outcome o = RideAndReport("W0_JumpPadPit", [&](const Player*, const auto& laid) {
    // Latched, because canUseTime may be back at 0 by the time the ride ends. Once true, the
    // lookup is skipped.
    launched = launched || Fired<JumpPad>(laid, "W0_JumpPadPit");
  });
  EXPECT_TRUE(launched);
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
  // The launch has to show up in the jump count of the ride as well.
  EXPECT_GE(o.jumps, 1);
}

TEST(ElementChunkRideTest, TheSpeedBoosterPushesTheBikeOverTheLongGap) {
  bool boosted = false;
  const Outcome o = RideAndReport("W0_BoostGap", [&](const Player*, const auto& laid) {
    boosted = boosted || Fired<SpeedBooster>(laid, "W0_BoostGap");
  });
  EXPECT_TRUE(boosted);
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
}

TEST(ElementChunkRideTest, TheCannonLoadsAndFiresTheBikeOverThePit) {
  bool loaded = false;
  bool fired = false;
  const Outcome o = RideAndReport("W0_CannonPit", [&](const Player* bike, const auto&) {
    if (bike == nullptr) return;
    if (bike->CannonState()) loaded = true;
    // Leaving the cannon counts only after loading was seen; otherwise a bike still riding towards
    // it would already count as fired.
    if (loaded && !bike->CannonState()) fired = true;
  });
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(fired);
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
}

TEST(ElementChunkRideTest, TheLasersInThePitsAreJumpedOver) {
  // The empty watch observes nothing on the way, so the outcome of the ride alone decides.
  const Outcome o = RideAndReport("W0_LaserPits", {});
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
}

// Test-only chunks: a beam across the flat road that the bike cannot avoid.
TEST(ElementChunkRideTest, ABeamAcrossTheRoadKillsTheBikeWhereItStands) {
  struct Case {
    const char* chunk;
    float fromX;
    float toX;
  };
  // The beam that stands still gets a window of 2 units, the moving one 12, since the place where
  // it meets the bike varies with its motion.
  for (const Case c : {Case{"T_StaticLaserGate", 18.5f, 20.5f}, Case{"T_MovingLaserGate", 14.0f, 26.0f}}) {
    SCOPED_TRACE(c.chunk);
    const Outcome o = RideAndReport(c.chunk, {});
    EXPECT_TRUE(o.crashed);
    EXPECT_EQ(o.what, "crashed (Obstacle)");
    // The crash must be on the gate's chunk and not on the start chunk before it.
    EXPECT_EQ(o.chunk, c.chunk);
    EXPECT_GE(o.x, c.fromX) << "died at the beam";
    EXPECT_LE(o.x, c.toX);
  }
}

}  // namespace
}  // namespace flipride
