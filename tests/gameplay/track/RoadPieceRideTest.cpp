// Rides each chunk of world 0 that shows a kind of road piece, alone after
// the start chunk, with the bike's autoplay, and checks that the piece did
// what it is there for.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/track/ChunkRideSupport.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {
namespace {

struct Seen {
  bool glassBroken = false;
  bool pieceFell = false;
  bool pieceMoved = false;
  bool attracted = false;
};

// Looks at every road piece (and the bike's magnet) after each frame.
class Watcher {
 public:
  void Look() {
    for (RoadPiece* p : engine::FindObjectsOfType<RoadPiece>()) {
      seen.glassBroken = seen.glassBroken || (p->IsGlass() && p->isGlassBroken());
      const engine::Rigidbody2D* body = p->RigidBody();
      if (body == nullptr) continue;
      seen.pieceFell = seen.pieceFell || (p->UsesGravity() && !body->isKinematic() && Drop(*p, *body) > 0.5f);
      seen.pieceMoved = seen.pieceMoved || (p->UsesAnimation() && Drop(*p, *body) < -0.2f);
    }
    for (const PlayerMagnetismChecker* m : engine::FindObjectsOfType<PlayerMagnetismChecker>()) {
      seen.attracted = seen.attracted || m->IsBeingAttracted();
    }
  }
  Seen seen;

 private:
  // How far the body has gone down since it was first seen.
  float Drop(const RoadPiece& piece, const engine::Rigidbody2D& body) {
    auto [at, added] = firstY_.try_emplace(&piece, body.position().y);
    return at->second - body.position().y;
  }
  std::map<const RoadPiece*, float> firstY_;
};

std::string StartChunk() {
  for (const chunkride::ChunkInfo& c : chunkride::CollectionChunks("World0Road")) {
    if (c.type == ChunkType::Start) return c.name;
  }
  return {};
}

Seen RideAndWatch(const std::string& chunk) {
  Watcher watcher;
  const chunkride::Outcome o =
      chunkride::Ride(StartChunk(), {chunk}, chunkride::Rider::Autoplay, 300.0f,
                      [&watcher](const Player*, const std::vector<engine::Ref<Chunk>>&) { watcher.Look(); });
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
  return watcher.seen;
}

TEST(RoadPieceRideTest, TheBikeShattersTheGlassWallAndRidesOn) {
  EXPECT_TRUE(RideAndWatch("W0_GlassWall").glassBroken);
}

TEST(RoadPieceRideTest, LinkedGlassWallsShatterTogether) { EXPECT_TRUE(RideAndWatch("W0_GlassWalls").glassBroken); }

TEST(RoadPieceRideTest, TheBridgeFallsBehindTheBike) { EXPECT_TRUE(RideAndWatch("W0_FallingBridge").pieceFell); }

TEST(RoadPieceRideTest, TheRisingRoadLiftsTheBike) { EXPECT_TRUE(RideAndWatch("W0_RisingRoad").pieceMoved); }

TEST(RoadPieceRideTest, TheMagneticHillHoldsTheBike) { EXPECT_TRUE(RideAndWatch("W0_MagnetHill").attracted); }

}  // namespace
}  // namespace flipride
