/*
 * Checks that collider shapes become draw commands, first through the debug view component on the
 * shared world, then by drawing a separate physics world directly. The first test sorts the view's
 * commands by colour, since static bodies, dynamic bodies and translucent fills differ there. The
 * second reads the far end of a circle's spoke in pixels to see the body's rotation.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PhysicsDebugView.h"
#include "engine/render/RenderTestUtil.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class PhysicsDebugViewTest : public ::testing::Test, protected RenderFixture {};

TEST_F(PhysicsDebugViewTest, DrawsTheCollidersOfTheSharedWorld) {
  GameObject* road = GameObject::Create("Road");
  road->AddComponent<EdgeCollider2D>()->SetPoints({{-3, -2}, {0, -2.5f}, {3, -2}});
  GameObject* block = GameObject::Create("Block");
  block->transform()->SetPosition({-1, 0, 0});
  block->AddComponent<BoxCollider2D>();
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->SetPosition({1, 1, 0});
  wheel->AddComponent<Rigidbody2D>();
  wheel->AddComponent<CircleCollider2D>();
  GameObject* view = GameObject::Create("Debug");
  PhysicsDebugView* debug = view->AddComponent<PhysicsDebugView>();
  view->transform()->SetPosition({500, 500, 0});  // where it sits does not matter

  headless.StepFrames(3);
  const auto cmds = RenderSystem::nullBackend().FindBySource("Debug");
  int staticLines = 0, dynamicLines = 0, fills = 0;
  // The three checks are independent, and the expectations below are lower bounds, so a shape may
  // be split into more commands without failing the test.
  for (const DrawCommand* c : cmds) {
    if (c->color == debug->style.staticColor) ++staticLines;
    if (c->color == debug->style.dynamicColor) ++dynamicLines;
    if (c->color.a < 1.0f) ++fills;
  }
  EXPECT_GE(staticLines, 2) << "the box outline and the road";
  EXPECT_GE(dynamicLines, 2) << "the wheel's rim and spoke";
  EXPECT_GE(fills, 2) << "the box and the wheel are filled";
  EXPECT_TRUE(debug->isVisible());
  EXPECT_EQ(RenderSystem::nullBackend().lastFrame().back().sourceName, "Debug") << "drawn on top";
}

TEST_F(PhysicsDebugViewTest, ASpinningWheelShowsItsTurn) {
  // This world has no gravity and is not stepped, so the body turns only through SetRotation.
  // Shape, body and world are destroyed in the reverse of their declaration order.
  PhysicsWorld2D world(Vector2{0, 0});
  BodyDef2D def;
  def.position = {0, 0};
  PhysicsBody2D body(world, def);
  ShapeDef2D circle;
  circle.type = ShapeType2D::Circle;
  circle.radius = 1.0f;
  PhysicsShape2D shape(body, circle);

  auto spokeEnd = [&](float degrees) {
    body.SetRotation(degrees);
    std::vector<DrawCommand> out;
    DrawContext ctx(*camera, out);
    DrawPhysicsWorld(world, ctx);
    const DrawCommand& spoke = out.back();  // the last thing drawn for a circle
    Vector2 far = spoke.vertices.back().position;
    // The body sits at the world origin, which the fixture's camera shows at pixel (270, 480). At
    // 96 pixels per unit the radius of 1 ends 96 pixels away; the tolerance of 2 leaves room for
    // the thickness of the line, whose corner is read here.
    return Vector2{far.x - 270.0f, far.y - 480.0f};
  };
  const Vector2 flat = spokeEnd(0.0f);
  const Vector2 up = spokeEnd(90.0f);
  EXPECT_NEAR(flat.x, 96.0f, 2.0f);
  EXPECT_NEAR(flat.y, 0.0f, 2.0f);
  EXPECT_NEAR(up.x, 0.0f, 2.0f);
  EXPECT_NEAR(up.y, 96.0f, 2.0f);
}

}  // namespace
