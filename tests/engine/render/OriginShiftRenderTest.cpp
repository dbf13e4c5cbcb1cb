#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestUtil.h"

namespace {

using namespace engine;

// World-space points of a line and world-space particles are world
// positions held across frames: a shift of the origin moves them back with
// the objects; local ones move with their object already.
TEST(OriginShiftRenderTest, WorldSpaceLinesAndParticlesMoveBackWithTheWorld) {
  rendertest::RenderFixture fixture;
  for (const bool world : {true, false}) {
    SCOPED_TRACE(world);
    GameObject* go = GameObject::Create("Beam");
    go->transform()->SetPosition({1000.0f, 0.0f, 0.0f});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(world);
    line->SetPositions({{1000.0f, 1.0f, 0.0f}, {1010.0f, 1.0f, 0.0f}});
    GameObject* sparksObject = GameObject::Create("Sparks");
    sparksObject->transform()->SetPosition({1000.0f, 0.0f, 0.0f});
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    sparks->main.simulationSpace = world ? ParticleSimulationSpace::World : ParticleSimulationSpace::Local;
    sparks->main.startSpeed = 0.0f;
    sparks->Emit(1);
    const Vector2 lineEnd = line->WorldPoints()[1];
    const Vector2 spark = sparks->WorldPosition(sparks->particles()[0]);

    ASSERT_TRUE(Physics2D::ShiftOrigin({1000.0f, 0.0f}));
    EXPECT_NEAR(line->WorldPoints()[1].x, lineEnd.x - 1000.0f, 1e-3f);
    EXPECT_NEAR(line->WorldPoints()[1].y, lineEnd.y, 1e-3f);
    EXPECT_NEAR(sparks->WorldPosition(sparks->particles()[0]).x, spark.x - 1000.0f, 1e-3f);
    Object::DestroyImmediate(go);
    Object::DestroyImmediate(sparksObject);
  }
}

}  // namespace
