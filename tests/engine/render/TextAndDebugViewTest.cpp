/*
 * Checks text drawing and the physics debug view through the draw commands they produce. The text
 * tests step whole frames and look commands up by the name of the object that sent them, covering
 * a font that cannot be loaded, measuring, anchoring, culling and screen space. The debug view is
 * tested once as a component over the shared world, and once by drawing a separate world straight
 * into a local command list without stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"
#include "engine/render/PhysicsDebugView.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/TextRenderer.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class TextTest : public ::testing::Test, protected RenderFixture {
 protected:
  // The font path is static and outlives the test, so it is put back here; otherwise the bad path
  // set by one test would reach the next.
  void TearDown() override { Font::SetPath(Font::kDefaultPath); }

  TextRenderer* Text(const std::string& name, const std::string& text, Vector3 pos = {0, 0, 0}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* t = go->AddComponent<TextRenderer>();
    t->SetText(text);
    return t;
  }
};

TEST_F(TextTest, AMissingFontIsOneErrorLineAndTextsAreSkipped) {
  Font::SetPath("/no/such/font.ttf");
  Text("Label", "Score 10");
  Shape("Box", {0, 0, 1});
  // Captures across all three frames: a count of one shows that the failed load is reported once
  // and not again at each frame.
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    const NullRenderBackend& out = frame();
    EXPECT_TRUE(out.FindBySource("Label").empty());
    EXPECT_EQ(out.FindBySource("Box").size(), 1u) << "the rest still draws";
  }
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
}

TEST_F(TextTest, TextsAreMeasuredAnchoredAndSent) {
  // Measuring needs a real font, so a machine without one skips the test instead of failing it.
  if (!Font::available()) GTEST_SKIP() << "the system font is not installed";
  TextRenderer* label = Text("Label", "Hi\nthere", {1, 2, 0});
  label->SetFontSize(40);
  label->SetCharacterSize(0.02f);
  label->SetAnchor(TextAnchor::LowerLeft);
  label->SetColor(Color::yellow());

  float w = 0, h = 0;
  ASSERT_TRUE(Font::Measure("Hi\nthere", 40, w, h));
  EXPECT_GT(w, 0.0f);
  EXPECT_GT(h, static_cast<float>(Font::LineSkip(40))) << "two lines";
  // With a LowerLeft anchor the object's position (1, 2) is itself the lower left corner of the
  // box, and the measured pixels become units through the character size.
  const Rect b = label->bounds();
  EXPECT_FLOAT_EQ(b.x, 1.0f);
  EXPECT_FLOAT_EQ(b.y, 2.0f);
  EXPECT_FLOAT_EQ(b.width, w * 0.02f);
  EXPECT_FLOAT_EQ(b.height, h * 0.02f);

  const auto cmds = frame().FindBySource("Label");
  ASSERT_EQ(cmds.size(), 1u);
  const DrawCommand& c = *cmds[0];
  EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, "Hi\nthere");
  EXPECT_EQ(c.fontSize, 40);
  // One font pixel is 0.02 units and a unit is 96 screen pixels, so the text is drawn at 1.92
  // times its size.
  EXPECT_FLOAT_EQ(c.scale, 0.02f * 96.0f);
  EXPECT_EQ(c.color, Color::yellow());
  // The origin is at the screen's middle, (270, 480), so the world point (1, 2) lands on pixel
  // (366, 672).
  EXPECT_NEAR(c.position.x, 270.0f + 96.0f, 1e-3f);
  EXPECT_NEAR(c.position.y, 480.0f + 192.0f, 1e-3f);

  // Out of view: culled by its measured box.
  label->transform()->SetPosition({50, 0, 0});
  EXPECT_TRUE(frame().FindBySource("Label").empty());
  // Screen-space text is always drawn, at its pixel position.
  label->SetScreenSpace(true);
  label->transform()->SetPosition({10, 900, 0});
  const auto hud = frame().FindBySource("Label");
  ASSERT_EQ(hud.size(), 1u);
  EXPECT_EQ(hud[0]->position, (Vector2{10, 900}));
  // The character size is still 0.02, but it has no part in screen space: one font pixel is one
  // screen pixel.
  EXPECT_FLOAT_EQ(hud[0]->scale, 1.0f);
}

class PhysicsDebugViewTest : public ::testing::Test, protected RenderFixture {};

TEST_F(PhysicsDebugViewTest, DrawsTheCollidersOfTheSharedWorld) {
  GameObject* road = GameObject::Create("Road");
  road->AddComponent<EdgeCollider2D>()->SetPoints({{-3, -2}, {0, -2.5f}, {3, -2}});
  GameObject* block = GameObject::Create("Block");
  block->transform()->SetPosition({-1, 0, 0});
  block->AddComponent<BoxCollider2D>();
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->SetPosition({1, 1, 0});
  // The body is what makes the wheel dynamic; the road and the block have none and are drawn in
  // the static colour.
  wheel->AddComponent<Rigidbody2D>();
  wheel->AddComponent<CircleCollider2D>();
  GameObject* view = GameObject::Create("Debug");
  PhysicsDebugView* debug = view->AddComponent<PhysicsDebugView>();
  view->transform()->SetPosition({500, 500, 0});  // where it sits does not matter

  headless.StepFrames(3);
  const auto cmds = RenderSystem::nullBackend().FindBySource("Debug");
  int staticLines = 0, dynamicLines = 0, fills = 0;
  // Commands are told apart by colour alone: the exact style colours count as lines and anything
  // see-through counts as a fill.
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
  // The shape refers to the body and the body to the world, so they are declared in this order and
  // destroyed in reverse.
  PhysicsWorld2D world(Vector2{0, 0});
  BodyDef2D def;
  def.position = {0, 0};
  PhysicsBody2D body(world, def);
  ShapeDef2D circle;
  circle.type = ShapeType2D::Circle;
  circle.radius = 1.0f;
  PhysicsShape2D shape(body, circle);

  // Returns the far end of the spoke in pixels from the screen's middle, where the body sits. With
  // a radius of 1 it should be 96 pixels away, along x at 0 degrees and along y at 90.
  auto spokeEnd = [&](float degrees) {
    body.SetRotation(degrees);
    std::vector<DrawCommand> out;
    DrawContext ctx(*camera, out);
    DrawPhysicsWorld(world, ctx);
    const DrawCommand& spoke = out.back();  // the last thing drawn for a circle
    Vector2 far = spoke.vertices.back().position;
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
