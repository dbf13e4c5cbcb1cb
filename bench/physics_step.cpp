// Cost of one physics step of a bike-like rig on a road of many pieces, in
// the bare world and through the components (transform sync included).
// Run by hand: build/bench/physics_step

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWheelJoint2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace {

using namespace engine;
// Both benchmarks advance by this same step, a sixtieth of a second, so their sim_to_real figures
// are in the same unit.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kPieces = 120;
constexpr float kPieceLength = 6.0f;

// The height depends on x alone and stays within 0.9 of zero (0.6 + 0.3), so two pieces asked
// about the same x get the same height.
float RoadHeight(float x) { return 0.6f * std::sin(x * 0.15f) + 0.3f * std::sin(x * 0.41f); }

// Samples the road at seven points, one unit apart, with both ends included. Piece 1 covers x = 6
// to 12 and its first point is the last point of piece 0, so the separate edges join without a
// gap.
std::vector<Vector2> PiecePoints(int i) {
  std::vector<Vector2> pts;
  for (int k = 0; k <= 6; ++k) {
    float x = static_cast<float>(i) * kPieceLength + static_cast<float>(k) * kPieceLength / 6.0f;
    pts.push_back({x, RoadHeight(x)});
  }
  return pts;
}

// The rays a bike casts each step: three grounders, five per wheel for the
// magnets, one for the floor that follows it.
void CastBikeRays(PhysicsWorld2D& w, Vector2 frame, Vector2 front, Vector2 back) {
  const int ground = 1;
  // DoNotOptimize keeps each result alive; without it the compiler could drop a cast whose hit
  // nobody reads.
  benchmark::DoNotOptimize(w.Raycast(frame, {0, -1}, 1.5f, ground));
  benchmark::DoNotOptimize(w.Raycast(front, {0, -1}, 1.5f, ground));
  benchmark::DoNotOptimize(w.Raycast(back, {0, -1}, 1.5f, ground));
  for (Vector2 wheel : {front, back}) {
    // Angles are measured from straight down: 0 gives (0, -1), 90 gives (1, 0) and -45 gives about
    // (-0.71, -0.71), so each wheel's fan covers the lower half circle.
    for (float a : {0.0f, -45.0f, 45.0f, -90.0f, 90.0f}) {
      float r = a * 3.14159265f / 180.0f;
      benchmark::DoNotOptimize(w.Raycast(wheel, {std::sin(r), -std::cos(r)}, 4.0f, ground));
    }
  }
  benchmark::DoNotOptimize(w.Raycast(frame, {0, -1}, 1.0f, ground));
}

void BM_WorldBikeStep(benchmark::State& state) {
  // The world is declared before the bodies, shapes and joints, so it is destroyed after them;
  // keep that order, since they are built on references to it or to each other.
  PhysicsWorld2D world;
  std::vector<std::unique_ptr<PhysicsBody2D>> bodies;
  std::vector<std::unique_ptr<PhysicsShape2D>> shapes;
  // One definition serves every piece because PiecePoints already puts the piece's offset into its
  // x values.
  BodyDef2D ground;
  ground.bodyType = RigidbodyType2D::Static;
  for (int i = 0; i < kPieces; ++i) {
    bodies.push_back(std::make_unique<PhysicsBody2D>(world, ground));
    ShapeDef2D d;
    d.type = ShapeType2D::Edge;
    d.points = PiecePoints(i);
    shapes.push_back(std::make_unique<PhysicsShape2D>(*bodies.back(), d));
  }
  BodyDef2D fd;
  fd.position = {2, 2};
  fd.mass = 2;
  auto frame = std::make_unique<PhysicsBody2D>(world, fd);
  ShapeDef2D box;
  box.size = {1.6f, 0.4f};
  box.layer = 3;
  auto frameShape = std::make_unique<PhysicsShape2D>(*frame, box);
  std::unique_ptr<PhysicsBody2D> wheels[2];
  std::unique_ptr<PhysicsShape2D> wheelShapes[2];
  std::unique_ptr<PhysicsWheelJoint2D> joints[2];
  for (int i = 0; i < 2; ++i) {
    BodyDef2D wd;
    // Wheel 0 is the front one. The start positions agree with the joint anchors below: the frame
    // at (2, 2) plus (0.7, -0.5) is (2.7, 1.5), so the suspension does not begin stretched
    // sideways.
    wd.position = {i == 0 ? 2.7f : 1.3f, 1.5f};
    wd.mass = 0.3f;
    wheels[i] = std::make_unique<PhysicsBody2D>(world, wd);
    ShapeDef2D c;
    c.type = ShapeType2D::Circle;
    c.radius = 0.3f;
    c.friction = 1.0f;
    c.layer = 3;
    wheelShapes[i] = std::make_unique<PhysicsShape2D>(*wheels[i], c);
    WheelJointDef2D jd;
    jd.anchor = {i == 0 ? 0.7f : -0.7f, -0.5f};
    jd.suspension.frequency = 5;
    joints[i] = std::make_unique<PhysicsWheelJoint2D>(*frame, *wheels[i], jd);
  }
  // 120 pieces of 6 units make a road of 720, so the rig is sent back once its frame passes x =
  // 700, before the edges run out.
  const float end = static_cast<float>(kPieces) * kPieceLength - 20.0f;
  for (auto _ : state) {
    // Torque is added again before every step to keep the rig driving towards larger x, where the
    // check below expects it. The rays then see the positions left by the previous step.
    for (auto& w : wheels) w->AddTorque(-6.0f);
    CastBikeRays(world, frame->position(), wheels[0]->position(), wheels[1]->position());
    world.Step(kDt);
    world.DeliverContacts();
    if (frame->position().x > end) {
      // Back to the start, like a long run's origin shift.
      Vector2 back{frame->position().x - 10.0f, 0.0f};
      // All three bodies move by the same offset, which keeps the rig's shape: a frame at 701 goes
      // to 10 and a wheel at 701.7 to 10.7. Heights are unchanged.
      for (PhysicsBody2D* b : {frame.get(), wheels[0].get(), wheels[1].get()}) b->SetPosition(b->position() - back);
    }
  }
  // Simulated seconds per measured second: 6000 steps in one second give 6000 / 60 = 100.
  state.counters["sim_to_real"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kDt, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldBikeStep);

void BM_ComponentBikeStep(benchmark::State& state) {
  // The engine is created before any game object and, as the first local, is destroyed last.
  HeadlessEngine engine(1.0 / 60.0);
  Time::SetFixedDeltaTime(kDt);
  for (int i = 0; i < kPieces; ++i) {
    GameObject* piece = GameObject::Create("Piece");
    piece->AddComponent<EdgeCollider2D>()->SetPoints(PiecePoints(i));
  }
  GameObject* frame = GameObject::Create("Frame");
  frame->transform()->SetPosition({2, 2, 0});
  auto* rb = frame->AddComponent<Rigidbody2D>();
  rb->SetMass(2);
  frame->AddComponent<BoxCollider2D>()->SetSize({1.6f, 0.4f});
  Rigidbody2D* wheels[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* w = GameObject::Create("Wheel");
    w->transform()->SetParent(frame->transform(), false);
    // Set after parenting, so it is relative to the frame: with the frame at (2, 2) the front
    // wheel starts at (2.7, 1.5), as in BM_WorldBikeStep.
    w->transform()->SetLocalPosition({i == 0 ? 0.7f : -0.7f, -0.5f, 0});
    wheels[i] = w->AddComponent<Rigidbody2D>();
    wheels[i]->SetMass(0.3f);
    w->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    // Both joints sit on the frame object, one per wheel, and each names its wheel as the
    // connected body.
    auto* j = frame->AddComponent<WheelJoint2D>();
    j->SetAnchor({i == 0 ? 0.7f : -0.7f, -0.5f});
    j->SetConnectedBody(wheels[i]);
  }
  const float end = static_cast<float>(kPieces) * kPieceLength - 20.0f;
  for (auto _ : state) {
    for (auto* w : wheels) w->AddTorque(-6.0f);
    CastBikeRays(Physics2D::world(), rb->position(), wheels[0]->position(), wheels[1]->position());
    // Physics is stepped directly instead of through engine frames, so the loop times no other
    // frame work.
    Physics2D::Simulate(kDt);
    Physics2D::DeliverContacts();
    if (rb->position().x > end) {
      Vector2 back{rb->position().x - 10.0f, 0.0f};
      for (Rigidbody2D* b : {rb, wheels[0], wheels[1]}) b->SetPosition(b->position() - back);
    }
  }
  state.counters["sim_to_real"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kDt, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComponentBikeStep);

}  // namespace

BENCHMARK_MAIN();
