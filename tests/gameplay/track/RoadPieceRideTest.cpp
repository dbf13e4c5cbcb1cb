// Rides each chunk of world 0 that shows a kind of road piece, alone after
// the start chunk, with the bike's autoplay, and checks that the piece did
// what it is there for; and carries the real bike on a moving piece.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/asset/Prefab.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/BikeWorld.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ChunkRideSupport.h"
#include "gameplay/track/FeedbackTrigger.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/track/TrackRideHost.h"
#include "gameplay/track/feedback/RoadPositionFeedback.h"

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

// A flat road piece on the road layer that its animation moves by
// `movement` over two seconds once a feedback trigger sets it off.
RoadPiece* MovingPiece(engine::Vector2 movement) {
  engine::GameObject* go = engine::GameObject::Create("MovingPiece");
  go->SetActive(false);
  go->SetLayer(kRoadLayer);
  go->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-20.0f, 0.0f}, {20.0f, 0.0f}});
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* piece = go->AddComponent<RoadPiece>();
  piece->SetType(RoadPieceType::MoveAndRotate);
  piece->rigidBody = body;
  piece->animationResetDelay = -1.0f;
  auto* animation = go->AddComponent<engine::FeedbackPlayer>();
  auto move = std::make_unique<RoadPositionFeedback>();
  move->target = body;
  move->movement = movement;
  move->animationLength = 2.0f;
  move->lerpCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  animation->feedbacks.push_back(std::move(move));
  piece->animationFeedback = animation;
  go->SetActive(true);
  return piece;
}

// The real bike, spawned on the piece and left alone, rides on the smooth
// floor that follows it just above the road: the piece lifts it.
TEST(RoadPieceRideTest, TheBikeRestingOnAMovingPieceIsCarriedAlong) {
  BikeWorld world;
  RoadPiece* piece = MovingPiece({0.0f, 3.0f});
  engine::GameObject* spawn = engine::GameObject::Create("Spawn");
  spawn->transform()->SetPosition({0.0f, 1.0f, 0.0f});
  auto* host = engine::GameObject::Create("Ride")->AddComponent<TrackRideHost>();
  host->runState = world.runState;
  host->bike = world.db->Find<engine::Prefab>("Bike")->root();
  host->spawnPoint = spawn->transform();
  world.engine.StepSeconds(2.0);
  const Player* bike = world.player();
  ASSERT_NE(bike, nullptr);
  ASSERT_TRUE(bike->CollisionChecker()->IsFullyGrounded()) << "resting on the piece";
  const engine::Vector3 before = bike->transform()->position();

  piece->HandleFeedbackTrigger(*engine::GameObject::Create("Trigger")->AddComponent<FeedbackTrigger>());
  bool heldOn = true;
  for (int frame = 0; frame < 180; ++frame) {
    world.engine.StepFrame();
    heldOn = heldOn && bike->CollisionChecker()->IsPartiallyGrounded();
  }
  EXPECT_NEAR(piece->RigidBody()->position().y, 3.0f, 1e-3f);
  EXPECT_TRUE(world.runState->IsRunning()) << "alive";
  EXPECT_TRUE(heldOn) << "on the piece all the way";
  EXPECT_NEAR(bike->transform()->position().y - before.y, 3.0f, 0.1f);
  EXPECT_NEAR(bike->transform()->position().x, before.x, 0.3f);
}

}  // namespace
}  // namespace flipride
