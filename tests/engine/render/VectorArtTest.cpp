/*
 * Checks the vector art: shape sprites, the road band, the sky, particles, the antialiasing fringe
 * and the reuse of triangulated fills. Most tests build a scene, step a frame and inspect the
 * recorded commands, while the fringe tests call the geometry function directly on small vertex
 * lists. The fill tests triangulate the recorded screen outline again and compare the indices, so
 * a kept fill must match a fresh one exactly, triangle order included.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/EdgeFringe.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RoadRenderer.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/ShapeSpriteRenderer.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Triangulate.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class VectorArtTest : public ::testing::Test, protected RenderFixture {};

TEST_F(VectorArtTest, SpriteSlotsTakeTheRenderersColoursAndFixedPartsKeepTheirs) {
  ShapeSprite sprite("Gem");
  SpriteShape slotPart;
  slotPart.kind = SpriteShapeKind::Circle;
  slotPart.radius = 0.5f;
  slotPart.slot = "_ColorPrimary";
  // The slot's red is multiplied by this tint, 1 * 0.5 = 0.5, while the other part has no slot and
  // keeps its own green.
  slotPart.tint = Color(0.5f, 0.5f, 0.5f, 1.0f);
  SpriteShape fixedPart;
  fixedPart.kind = SpriteShapeKind::RoundedRect;
  fixedPart.size = {1.0f, 0.5f};
  fixedPart.cornerRadius = 0.1f;
  fixedPart.color = Color::green();
  sprite.shapes = {slotPart, fixedPart};
  auto* r = GameObject::Create("Gem")->AddComponent<ShapeSpriteRenderer>();
  // The renderer holds a plain pointer to this local sprite, so the sprite has to stay alive for
  // every frame drawn here.
  r->sprite = &sprite;
  MaterialPropertyBlock block;
  block.SetColor("_ColorPrimary", Color::red());
  r->SetPropertyBlock(block);
  const NullRenderBackend& out = frame();
  ASSERT_EQ(out.lastFrame().size(), 2u) << "one command a part, in order";
  EXPECT_EQ(out.lastFrame()[0].color.r, 0.5f) << "the slot's colour times the part's tint";
  EXPECT_EQ(out.lastFrame()[0].color.g, 0.0f);
  EXPECT_EQ(out.lastFrame()[1].color.g, 1.0f);
  // The box fits the sprite: a circle of radius 0.5 at the origin.
  const Rect b = r->bounds();
  EXPECT_NEAR(b.xMin(), -0.5f, 1e-3f);
  EXPECT_NEAR(b.yMax(), 0.5f, 1e-3f);
}

TEST_F(VectorArtTest, TheRoadIsABandUnderItsEdgeColliderInTheRoadColours) {
  GameObject* go = GameObject::Create("Road");
  auto* edge = go->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{-2, 0}, {0, 1}, {2, 0}});
  auto* road = go->AddComponent<RoadRenderer>();
  road->bandDepth = 1.0f;
  // With no glow the frame holds just the two commands counted below.
  road->glowWidth = 0.0f;
  // Depth and points are set before this call because the band is worked out from them. Three line
  // points give six outline points: the line left to right, then the lowered copy right to left,
  // so point 3 is (2, 0) lowered by 1.
  road->BuildBand();
  MaterialPropertyBlock block;
  block.SetColor("_PrimaryColor", Color(1, 0.5f, 0, 1));
  road->SetPropertyBlock(block);
  ASSERT_EQ(road->linePointCount(), 3);
  ASSERT_EQ(road->points().size(), 6u) << "the line and, back along it, the line lowered by the depth";
  EXPECT_FLOAT_EQ(road->points()[3].y, -1.0f);
  const NullRenderBackend& out = frame();
  ASSERT_EQ(out.lastFrame().size(), 2u) << "the band, then the edge line";
  const DrawCommand& band = out.lastFrame()[0];
  // Finds the highest vertex on screen, which is the peak of the road. The road's red is 1, so the
  // red there equals the brightness factor itself.
  const auto top =
      std::max_element(band.vertices.begin(), band.vertices.end(),
                       [](const DrawVertex& a, const DrawVertex& b) { return a.position.y < b.position.y; });
  EXPECT_FLOAT_EQ(top->color.r, road->topBrightness) << "the band's top is the darkened fill";
  EXPECT_EQ(out.lastFrame()[1].color.r, 1.0f) << "the edge in the bright road colour";
  EXPECT_EQ(out.lastFrame()[1].color.g, 0.5f);
}

TEST_F(VectorArtTest, TheSkyShadesTheWholeViewFromTheCameraColourToTheHorizon) {
  camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.3f, 1));
  auto* sky = GameObject::Create("Sky")->AddComponent<SkyGradient>();
  sky->horizonColor = Color(0.8f, 0.3f, 0.5f, 1);
  const NullRenderBackend& out = frame();
  ASSERT_EQ(out.lastFrame().size(), 1u);
  const DrawCommand& c = out.lastFrame()[0];
  EXPECT_FALSE(c.antialias);
  // The start values lie beyond the screen's 0..960 range, so the first vertex replaces both and
  // each colour is taken from a real vertex.
  float topY = -1, bottomY = 1e9f;
  Color top, bottom;
  for (const DrawVertex& v : c.vertices) {
    if (v.position.y > topY) topY = v.position.y, top = v.color;
    if (v.position.y < bottomY) bottomY = v.position.y, bottom = v.color;
  }
  EXPECT_FLOAT_EQ(topY, 960.0f);
  EXPECT_FLOAT_EQ(bottomY, 0.0f);
  EXPECT_FLOAT_EQ(top.b, 0.3f);
  EXPECT_FLOAT_EQ(bottom.r, 0.8f);
}

TEST_F(VectorArtTest, ParticlesAreSoftQuadsOrOneRibbon) {
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  // Nothing is emitted by itself, so the frame shows exactly the five particles asked for: 5 * 4 =
  // 20 vertices, all in one command.
  ps->main.playOnAwake = false;
  ps->Emit(5);
  const NullRenderBackend& quads = frame();
  ASSERT_EQ(quads.lastFrame().size(), 1u);
  EXPECT_EQ(quads.lastFrame()[0].texture, "glow");
  EXPECT_EQ(quads.lastFrame()[0].blend, DrawBlend::Additive);
  EXPECT_EQ(quads.lastFrame()[0].vertices.size(), 20u) << "four corners a particle";
  // The same live particles are now joined into one untextured strip. The checks on the quads come
  // before this frame because each frame() hands back the backend's latest record.
  ps->renderer.renderMode = ParticleRenderMode::Ribbon;
  const NullRenderBackend& ribbon = frame();
  ASSERT_EQ(ribbon.lastFrame().size(), 1u);
  EXPECT_TRUE(ribbon.lastFrame()[0].texture.empty());
}

TEST(EdgeFringeTest, OuterEdgesGetAStripFadingToNothing) {
  // A unit square of two triangles: four outer edges, the diagonal inside.
  std::vector<DrawVertex> v{
      {{0, 0}, Color::white()}, {{10, 0}, Color::white()}, {{10, 10}, Color::white()}, {{0, 10}, Color::white()}};
  std::vector<int> idx{0, 1, 2, 0, 2, 3};
  render::EdgeFringeScratch scratch;
  // Both lists grow in place: the four corners stay at the front and the new points follow, which
  // is why the loop below starts at 4. The diagonal 0-2 belongs to both triangles and gets no
  // strip, so the indices go from 6 to 30.
  render::AppendEdgeFringe(v, idx, 1.0f, scratch);
  ASSERT_EQ(v.size(), 8u) << "one outer point per corner";
  EXPECT_EQ(idx.size(), 6u + 4u * 6u) << "two triangles per outer edge";
  for (size_t i = 4; i < v.size(); ++i) {
    EXPECT_EQ(v[i].color.a, 0.0f);
    const bool outside = v[i].position.x < 0 || v[i].position.x > 10 || v[i].position.y < 0 || v[i].position.y > 10;
    EXPECT_TRUE(outside) << "the strip lies outside the shape";
  }
}

// A corner repeated in the list (where two arcs of a pill meet) is one
// corner: the inner edge the triangles on its two sides name by different
// copies gets no strip (it showed as a faint line across a see-through pill).
TEST(EdgeFringeTest, AnInnerEdgeThroughARepeatedCornerGetsNoFringe) {
  // A square whose right corner is listed twice: triangles 0-1-2 and 0-3-4
  // meet along the inner edge 0-(2 or 3).
  std::vector<DrawVertex> v{{{0, 0}, Color::white()},  {{10, 0}, Color::white()}, {{10, 10}, Color::white()},
                            {{10, 10}, Color::white()}, {{0, 10}, Color::white()}};
  // By index alone, 0-2 and 0-3 look like two edges used once each, which would make six outer
  // edges and 42 indices. Compared by position they are one shared edge, leaving four outer edges
  // and 30 indices.
  std::vector<int> idx{0, 1, 2, 0, 3, 4};
  render::EdgeFringeScratch scratch;
  render::AppendEdgeFringe(v, idx, 1.0f, scratch);
  EXPECT_EQ(idx.size(), 6u + 4u * 6u) << "a strip along the four sides only";
  for (size_t i = 5; i < v.size(); ++i) {
    const bool outside = v[i].position.x < 0 || v[i].position.x > 10 || v[i].position.y < 0 || v[i].position.y > 10;
    EXPECT_TRUE(outside) << "the strip lies outside the shape";
  }
}

}  // namespace

namespace {

// An arrow: concave, shaded, outlined; and a rounded box beside it.
ShapeSprite ArrowSprite() {
  ShapeSprite sprite("Arrow");
  SpriteShape arrow;
  // Seven corners, two of them turning inward, at (0.3, -0.2) and (0.3, 0.2). A simple fan from
  // one corner is not sure to fill such an outline, so it exercises the real triangulation.
  arrow.points = {{-1, -0.2f}, {0.3f, -0.2f}, {0.3f, -0.6f}, {1, 0}, {0.3f, 0.6f}, {0.3f, 0.2f}, {-1, 0.2f}};
  arrow.shade = 0.4f;
  arrow.outlineWidth = 0.05f;
  SpriteShape box;
  box.kind = SpriteShapeKind::RoundedRect;
  box.center = {0, 1};
  box.size = {1.2f, 0.6f};
  box.cornerRadius = 0.2f;
  box.angle = 20.0f;
  sprite.shapes = {arrow, box};
  return sprite;
}

}  // namespace

// A part's fill is worked out once in its own space; on screen it is the same
// fill as working out the screen outline afresh, wherever the part is, turned,
// scaled or mirrored.
TEST_F(VectorArtTest, AKeptSpriteFillIsTheFillOfItsScreenOutline) {
  struct Case {
    const char* name;
    Vector3 position;
    float angle;
    Vector3 scale;
    bool flipX;
    float parentAngle;
    Vector3 parentScale;
  };
  // A single mirror, by flipX or by a negative scale, reverses the winding of the outline on
  // screen; two of them cancel out. The last case mirrors through the parent's scale of -2 and
  // also skews the part, since the child is turned inside a stretched parent.
  const Case cases[] = {
      {"as made", {0, 0, 0}, 0, {1, 1, 1}, false, 0, {1, 1, 1}},
      {"moved and turned", {1.5f, -2, 0}, 37, {1, 1, 1}, false, 0, {1, 1, 1}},
      {"squashed", {0, 1, 0}, -80, {2, 0.5f, 1}, false, 0, {1, 1, 1}},
      {"flipped", {0, 0, 0}, 15, {1, 1, 1}, true, 0, {1, 1, 1}},
      {"mirrored by its scale", {0, 0, 0}, 0, {-1.5f, 1, 1}, false, 0, {1, 1, 1}},
      {"mirrored twice", {0, 0, 0}, 0, {-1, 1, 1}, true, 0, {1, 1, 1}},
      {"under a turned, stretched parent", {1, 0, 0}, 30, {1, 1, 1}, false, 60, {1, -2, 1}},
  };
  const ShapeSprite sprite = ArrowSprite();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetAngle(c.parentAngle);
    parent->transform()->SetLocalScale(c.parentScale);
    GameObject* go = GameObject::Create("Arrow");
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(c.position);
    go->transform()->SetLocalAngle(c.angle);
    go->transform()->SetLocalScale(c.scale);
    auto* r = go->AddComponent<ShapeSpriteRenderer>();
    // One sprite serves all the cases, so a fill kept from an earlier placement can be reused in a
    // later one and is checked there. The cast is needed because the field takes a pointer to a
    // non-const sprite.
    r->sprite = const_cast<ShapeSprite*>(&sprite);
    r->flipX = c.flipX;
    const NullRenderBackend& out = frame();
    const std::vector<const DrawCommand*> drawn = out.FindBySource("Arrow");
    ASSERT_EQ(drawn.size(), 3u) << "the arrow, its outline, the box";
    // Compares the two fills and passes over the outline at index 1. A recorded fill carries only
    // the corners of its part, in outline order, so its vertices can be triangulated again as a
    // polygon.
    for (const DrawCommand* fill : {drawn[0], drawn[2]}) {
      std::vector<Vector2> screen;
      for (const DrawVertex& v : fill->vertices) screen.push_back(v.position);
      std::vector<int> fresh;
      render::TriangulatePolygon(screen, fresh);
      EXPECT_EQ(fill->indices, fresh);
    }
    // Destroying the parent takes the arrow with it, and the extra step lets that happen before
    // the next case. An arrow left over would share the name and push the count past 3.
    Object::Destroy(parent);
    headless.StepFrame();
  }
}

TEST_F(VectorArtTest, ASpriteFillIsKeptWhileThePartStaysAndRedoneWhenItChanges) {
  ShapeSprite sprite = ArrowSprite();
  GameObject* go = GameObject::Create("Arrow");
  auto* r = go->AddComponent<ShapeSpriteRenderer>();
  r->sprite = &sprite;
  frame();
  const SpriteShape& arrow = sprite.shapes[0];
  // The address of the triangle list serves as its identity: if it is the same after the moves,
  // the list was not replaced. The frame drawn before this has already used the sprite.
  const int* kept = arrow.MeshFor(0, false).triangles.data();
  for (int i = 0; i < 3; ++i) {
    go->transform()->Rotate(25.0f);
    go->transform()->Translate({0.3f, 0, 0});
    frame();
  }
  EXPECT_EQ(arrow.MeshFor(0, false).triangles.data(), kept) << "moving and turning keeps the fill";

  // A square now: two triangles over its four corners.
  sprite.shapes[0].points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // The points were assigned directly, with no call to tell the renderer, so the change has to be
  // noticed from the data. The seven-cornered arrow needed 5 triangles, or 15 indices; the square
  // needs 2, or 6.
  const NullRenderBackend& out = frame();
  const std::vector<const DrawCommand*> drawn = out.FindBySource("Arrow");
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0]->vertices.size(), 4u);
  EXPECT_EQ(drawn[0]->indices.size(), 6u);
}

// Plain shapes and the road keep their fill the same way: on screen it is the
// fill of the screen outline, and a new outline gets a new fill.
TEST_F(VectorArtTest, AKeptShapeFillIsTheFillOfItsScreenOutline) {
  struct Case {
    const char* name;
    Vector3 position;
    float angle;
    Vector3 scale;
  };
  const Case cases[] = {
      {"as made", {0, 0, 0}, 0, {1, 1, 1}},
      {"moved and turned", {1, -1.5f, 0}, 123, {1, 1, 1}},
      {"stretched", {0, 0, 0}, 10, {0.5f, 2, 1}},
      {"mirrored", {0.5f, 0, 0}, -30, {-1, 1, 1}},
  };
  ShapeRenderer* shape = Shape("Notch", {0, 0, 0});
  shape->SetShape(ShapeKind::Polygon);
  // A square with a notch cut from its top edge down to (0, -0.2), which makes the outline concave
  // with seven corners.
  shape->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {0.2f, 1}, {0, -0.2f}, {-0.2f, 1}, {-1, 1}});
  // Draws a frame and compares its fill with a fresh triangulation of the same screen points. A
  // failed ASSERT leaves only this lambda, so the remaining cases still run.
  auto fillOk = [this] {
    const std::vector<const DrawCommand*> drawn = frame().FindBySource("Notch");
    ASSERT_EQ(drawn.size(), 1u);
    std::vector<Vector2> screen;
    for (const DrawVertex& v : drawn[0]->vertices) screen.push_back(v.position);
    std::vector<int> fresh;
    render::TriangulatePolygon(screen, fresh);
    EXPECT_EQ(drawn[0]->indices, fresh);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same shape is moved from case to case without setting its points again, so the fill has
    // to hold under each new transform.
    shape->transform()->SetPosition(c.position);
    shape->transform()->SetAngle(c.angle);
    shape->transform()->SetLocalScale(c.scale);
    fillOk();
  }
  SCOPED_TRACE("a new outline");
  shape->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  fillOk();
  // The old notch would give 15 indices, so 6 shows that the new outline replaced the kept fill.
  // The shape still has the mirrored transform of the last case.
  EXPECT_EQ(frame().FindBySource("Notch")[0]->indices.size(), 6u);
}
