/*
 * Checks in which order the player drives its parts within a frame, and what ends its run. The
 * first test swaps in parts that append a line to one shared log, so a single frame yields the
 * call order as a list of strings. The death tests build a bike with BikeRig instead, start the
 * run, and read the outcome from the player, its bodies and the run's end state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/modes/LevelMode.h"
#include "gameplay/player/BikeRig.h"

namespace flipride {
namespace {

using Log = std::vector<std::string>;

// Neither override calls its base, so the log shows only who was called and when. The pointer is
// used unchecked and has to be set before the first step.
struct RecordingMovement : PlayerMovement {
  Log* log = nullptr;
  void OnPhysicsStep() override { log->push_back("movement step"); }
  void OnUpdate() override { log->push_back("movement frame"); }
};
struct RecordingChecker : PlayerCollisionChecker {
  Log* log = nullptr;
  void OnPhysicsStep() override { log->push_back("collision step"); }
};
struct RecordingStunts : PlayerStuntChecker {
  Log* log = nullptr;
  void OnPhysicsStep() override { log->push_back("stunt step"); }
  void OnUpdate() override { log->push_back("stunt frame"); }
};
struct RecordingMagnet : PlayerMagnetismChecker {
  Log* log = nullptr;
  void OnPhysicsStep() override { log->push_back("magnet step"); }
  void HandleEffects() override { log->push_back("magnet effects"); }
};
struct RecordingGravity : GravityModifiable {
  Log* log = nullptr;
  void OnPhysicsStep() override { log->push_back("gravity step"); }
};
// Logs the fall check through the player's request for the current chunk, and still passes the
// call on so the player gets the base's answer.
struct RecordingHost : ChunkHost {
  Log* log = nullptr;
  Chunk* CurrentChunk() override {
    log->push_back("fall check");
    return ChunkHost::CurrentChunk();
  }
};

TEST(PlayerTest, DrivesItsPartsInTheFixedOrder) {
  // The frame is 1 ms longer than the fixed step, so rounding of the accumulated time cannot push
  // the step into the next frame.
  engine::HeadlessEngine engine(0.021);
  engine::Time::SetFixedDeltaTime(0.02f);
  RunAssets run;
  Log log;
  engine::GameObject* go = engine::GameObject::Create("Recorded");
  // The object stays inactive while its parts are added and wired, so activation finds the log and
  // the references already set.
  go->SetActive(false);
  auto* player = go->AddComponent<Player>();
  auto* movement = go->AddComponent<RecordingMovement>();
  auto* checker = go->AddComponent<RecordingChecker>();
  auto* stunts = go->AddComponent<RecordingStunts>();
  auto* magnet = go->AddComponent<RecordingMagnet>();
  auto* gravity = go->AddComponent<RecordingGravity>();
  movement->log = checker->log = stunts->log = magnet->log = gravity->log = &log;
  player->runState = run.runState.get();
  player->movement = movement;
  player->collisionChecker = checker;
  player->stuntChecker = stunts;
  player->magnetismChecker = magnet;
  player->gravityModifiable = gravity;
  go->SetActive(true);
  auto* host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
  host->log = &log;
  run.runState->Initialize(host);

  engine.StepFrame();  // 0.021 s: exactly one physics step
  // A second chunk request would add a second entry, so the comparison also pins down that the
  // host is asked just once per frame.
  const Log expected = {"movement step", "collision step", "stunt step",  "magnet step",   "gravity step",
                        "fall check",    "movement frame", "stunt frame", "magnet effects"};
  EXPECT_EQ(log, expected);
}

class PlayerDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(0.02f);
    // Without gravity the bike keeps the height a test gives it, so its distance to the chunk is
    // exact.
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    host = engine::GameObject::Create("Host")->AddComponent<ChunkHost>();
    chunk = engine::GameObject::Create("Chunk")->AddComponent<Chunk>();
    run.runState->Initialize(host);
    // The wheels go in through the Parts the callback receives, because `bike` is not assigned
    // until Build returns.
    bike = BikeRig::Build(run, {0.0f, 0.0f}, [&](BikeRig::Parts& p) {
      for (int i = 0; i < 3; ++i) {
        auto* wheel = engine::GameObject::Create("Wheel");
        wheel->transform()->SetParent(p.root->transform(), false);
        p.player->wheelsRb.emplace_back(wheel->AddComponent<engine::Rigidbody2D>());
      }
    });
    run.StartRun();
  }

  // The bike starts at y 0, so the argument is also how far it is below the chunk.
  void ChunkAt(float y) {
    chunk->transform()->SetPosition({0.0f, y, 0.0f});
    host->chunk = chunk;
  }

  // Declared first, so the engine is constructed before the run assets and destroyed after them.
  engine::HeadlessEngine engine{0.02};
  RunAssets run;
  ChunkHost* host = nullptr;
  Chunk* chunk = nullptr;
  BikeRig::Parts bike;
};

TEST_F(PlayerDeathTest, FallingFifteenBelowTheChunkIsTheLimit) {
  ChunkAt(15.0f);
  engine.StepFrame();
  EXPECT_FALSE(bike.player->IsDead());
  ChunkAt(15.01f);
  engine.StepFrame();
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_EQ(run.endState->deathReason, DeathReason::OutOfBounds);
  EXPECT_EQ(run.endState->endState, EndState::Defeat);
}

// The first frame must run with the chunk set, since it leaves behind the y of 0 used later.
// Measured from there, -15 is allowed and -15.5 is not.
TEST_F(PlayerDeathTest, BetweenChunksTheBikeComparesWithItsLastValidY) {
  ChunkAt(0.0f);
  engine.StepFrame();
  host->chunk = nullptr;
  bike.root->transform()->SetPosition({0.0f, -15.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  engine.StepFrame();
  EXPECT_FALSE(bike.player->IsDead());
  bike.root->transform()->SetPosition({0.0f, -15.5f, 0.0f});
  engine::Physics2D::SyncTransforms();
  engine.StepFrame();
  EXPECT_TRUE(bike.player->IsDead());
}

// The first reason wins, so the second call leaves Obstacle in the end state.
TEST_F(PlayerDeathTest, DieIsIdempotentAndStopsEveryBody) {
  bike.player->Die(DeathReason::Obstacle);
  bike.player->Die(DeathReason::OutOfBounds);
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_EQ(run.endState->deathReason, DeathReason::Obstacle);
  EXPECT_FALSE(bike.rb->simulated());
  for (const auto& wheel : bike.player->wheelsRb) EXPECT_FALSE(wheel->simulated());
}

// Wheel 2 and null are refused without harm, and they come first because the hit on wheel 1 ends
// the bike.
TEST_F(PlayerDeathTest, LasersCountOnTheFrameAndTheFirstTwoWheels) {
  EXPECT_FALSE(bike.player->CheckLaserHit(bike.player->wheelsRb[2].Get()));
  EXPECT_FALSE(bike.player->CheckLaserHit(nullptr));
  EXPECT_FALSE(bike.player->IsDead());
  EXPECT_TRUE(bike.player->CheckLaserHit(bike.player->wheelsRb[1].Get()));
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_EQ(run.endState->deathReason, DeathReason::Obstacle);
}

// Here the run state finishes first and the player follows it, with its body stopped.
TEST_F(PlayerDeathTest, ARunResetEndsABikeThatStillRides) {
  run.runState->Finish(DeathReason::RunReset, EndState::Defeat);
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_FALSE(bike.rb->simulated());
}

TEST_F(PlayerDeathTest, ACrashFromTheCheckerKillsWithObstacle) {
  bike.checker->OnObstacleHit();
  bike.checker->OnObstacleHit();
  EXPECT_TRUE(bike.checker->IsHit());
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_EQ(run.endState->deathReason, DeathReason::Obstacle);
}

// onOutOfTime is static, so a listener left behind by a destroyed bike would carry over into later
// tests. The frame after Destroy lets the removal take effect before the check.
TEST_F(PlayerDeathTest, ALevelClockRunningOutKillsWithOutOfTimeUntilTheBikeIsGone) {
  LevelMode::onOutOfTime.Raise();
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_EQ(run.endState->deathReason, DeathReason::OutOfTime);
  EXPECT_EQ(run.endState->endState, EndState::Defeat);
  engine::Object::Destroy(bike.root);
  engine.StepFrame();
  EXPECT_FALSE(LevelMode::onOutOfTime.HasListeners());
}

// The recorded values are scaled, not the zeroed ones: 10 * 0.8 = 8, 2 * 0.8 = 1.6, and a spin of
// 100 * 0.5 = 50. The wheel gets the 8 too, though the test never sets its velocity.
TEST_F(PlayerDeathTest, GlassHitKeepsThePreStepVelocityScaled) {
  bike.rb->SetVelocity({10.0f, 2.0f});
  bike.rb->SetAngularVelocity(100.0f);
  engine.StepFrame();  // records the step's starting velocities
  bike.rb->SetVelocity({0.0f, 0.0f});
  bike.player->ApplyGlassRoadHit(0.8f, 0.5f);
  EXPECT_NEAR(bike.rb->velocity().x, 8.0f, 1e-3f);
  EXPECT_NEAR(bike.rb->velocity().y, 1.6f, 1e-3f);
  EXPECT_NEAR(bike.rb->angularVelocity(), 50.0f, 1e-2f);
  EXPECT_NEAR(bike.player->wheelsRb[0]->velocity().x, 8.0f, 1e-3f);
}

}  // namespace
}  // namespace flipride
