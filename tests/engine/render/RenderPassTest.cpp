/*
 * Runs whole frames against a recording back end and inspects the commands, clears and blooms it
 * received. The fixture supplies a camera and a helper for shapes; a test changes renderers,
 * materials or cameras, asks for a frame and compares names, colours or pixel positions. With the
 * default view, 10 world units fill 960 pixels of height, so one unit is 96 pixels and the view
 * centre is pixel (270, 480). Back end, sorting layers and overlay passes are set through static
 * calls, so tests that swap or add them put back what would otherwise stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Profiler.h"
#include "engine/render/DrawContext.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTestUtil.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

// Lists the sources in draw order and merges neighbouring commands of the same source, so a
// renderer that needs several commands appears once. A source that returns after another one is
// listed again, which keeps interleaved drawing visible.
std::vector<std::string> DrawnNames(const NullRenderBackend& b) {
  std::vector<std::string> out;
  for (const DrawCommand& c : b.lastFrame()) {
    if (out.empty() || out.back() != c.sourceName) out.push_back(c.sourceName);
  }
  return out;
}

class RenderPassTest : public ::testing::Test, protected RenderFixture {};

TEST_F(RenderPassTest, OnlyWhatTheCameraSeesIsDrawn) {
  // The view is 5.625 x 10 units around the camera: x in [-2.8125, 2.8125].
  ShapeRenderer* inView = Shape("InView", {0, 0, 0});
  ShapeRenderer* farRight = Shape("FarRight", {20, 0, 0});
  // The view ends at 2.8125, so the shape counts as seen once it reaches more than 0.3875 to the
  // left of its centre.
  ShapeRenderer* onEdge = Shape("OnEdge", {3.2f, 0, 0});  // half of it reaches into view
  ShapeRenderer* disabled = Shape("Disabled", {0, 1, 0});
  disabled->SetEnabled(false);
  ShapeRenderer* inactive = Shape("Inactive", {0, -1, 0});
  inactive->gameObject()->SetActive(false);
  ShapeRenderer* culled = Shape("Culled", {1, 1, 0});
  culled->gameObject()->SetLayer(5);
  // Clears bit 5 and leaves the other bits set, so layer 5 alone is hidden from this camera.
  camera->SetCullingMask(~(1 << 5));

  const NullRenderBackend& b = frame();
  EXPECT_EQ(DrawnNames(b), (std::vector<std::string>{"InView", "OnEdge"}));
  EXPECT_TRUE(inView->isVisible());
  EXPECT_TRUE(onEdge->isVisible());
  EXPECT_FALSE(farRight->isVisible());
  EXPECT_FALSE(disabled->isVisible());
  EXPECT_FALSE(inactive->isVisible());
  EXPECT_FALSE(culled->isVisible());

  // Moving the camera brings the far one into view.
  camera->transform()->SetPosition({20, 0, -10});
  // Asked before another frame is drawn: visibility follows the camera's present position, not the
  // last frame.
  EXPECT_TRUE(farRight->isVisible());
  EXPECT_EQ(DrawnNames(frame()), (std::vector<std::string>{"FarRight"}));
}

TEST_F(RenderPassTest, AViewportRectPlacesAndScalesTheView) {
  camera->SetRect({0.0f, 0.2f, 1.0f, 0.8f});  // a 540x768 viewport from y = 192
  // The rect takes 0.8 of 960 pixels, 768, for the same 10 units: 768 / 10 = 76.8. The centre lies
  // half of that above the lower edge: 192 + 384 = 576.
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 76.8f);
  EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 768.0f);
  const Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(centre.x, 270.0f);
  EXPECT_FLOAT_EQ(centre.y, 576.0f);
  // Viewport coordinates run from 0 to 1 within the rect, so 5 units above the centre is its top
  // edge. The third value is the distance from the camera, which stands at z = -10.
  EXPECT_EQ(camera->WorldToViewportPoint({0.0f, 5.0f, 0.0f}), Vector3(0.5f, 1.0f, 10.0f));
  const Vector3 back = camera->ScreenToWorldPoint({270.0f, 192.0f, 10.0f});
  EXPECT_FLOAT_EQ(back.y, -5.0f) << "the bottom of the viewport";
}

TEST_F(RenderPassTest, AMaterialOverrideChangesOneRendererOnly) {
  Material shared("Shared");
  shared.SetColor("_Color", Color::red());
  ShapeRenderer* a = Shape("A", {-1, 0, 0});
  ShapeRenderer* b = Shape("B", {1, 0, 0});
  a->SetSharedMaterial(&shared);
  b->SetSharedMaterial(&shared);

  MaterialPropertyBlock block;
  // Read, change and write back: starting from the renderer's present block keeps overrides that
  // were set earlier.
  a->GetPropertyBlock(block);
  block.SetColor("_Color", Color::blue());
  block.SetFloat("_EmissionAmount", 0.5f);
  a->SetPropertyBlock(block);

  const NullRenderBackend& out = frame();
  ASSERT_EQ(out.FindBySource("A").size(), 1u);
  ASSERT_EQ(out.FindBySource("B").size(), 1u);
  EXPECT_EQ(out.FindBySource("A")[0]->color, Color::blue());
  EXPECT_EQ(out.FindBySource("B")[0]->color, Color::red());
  EXPECT_EQ(shared.GetColor("_Color"), Color::red()) << "the shared material is untouched";
  EXPECT_EQ(a->ResolveFloat("_EmissionAmount"), 0.5f);
  // Neither a block nor the shared material supplies this float for B, so the result is an empty
  // optional rather than zero.
  EXPECT_FALSE(b->ResolveFloat("_EmissionAmount").has_value());
  EXPECT_TRUE(a->HasPropertyBlock());
  EXPECT_FALSE(b->HasPropertyBlock());

  // An empty block removes the override.
  a->SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_EQ(frame().FindBySource("A")[0]->color, Color::red());
}

TEST_F(RenderPassTest, OverridesResolveBySlotThenRendererThenMaterial) {
  Material road("Road");
  road.mainColorProperty = "_PrimaryColor";
  road.SetColor("_PrimaryColor", Color::green());
  Material glow("Glow");
  ShapeRenderer* r = Shape("Piece", {0, 0, 0}, Color(1, 1, 1, 0.5f));
  // The position in the list is the slot number: road is slot 0, glow is slot 1.
  r->SetSharedMaterials({&road, &glow});

  EXPECT_EQ(r->tint(0), Color::green());
  EXPECT_EQ(r->tint(1), Color::white()) << "a material without its main colour tints nothing";
  // Channels are multiplied: (1, 1, 1, 0.5) times green (0, 1, 0, 1) gives (0, 1, 0, 0.5).
  EXPECT_EQ(r->drawColor(), Color(0, 1, 0, 0.5f)) << "sprite colour times the tint";

  MaterialPropertyBlock all, slot1;
  all.SetColor("_PrimaryColor", Color::blue());
  slot1.SetColor("_PrimaryColor", Color::yellow());
  r->SetPropertyBlock(all);
  r->SetPropertyBlock(slot1, 1);
  // Slot 0 has no block of its own and falls back to the one for the whole renderer, while slot 1
  // finds its own first. Both win over the green in the material.
  EXPECT_EQ(r->ResolveColor("_PrimaryColor", 0), Color::blue());
  EXPECT_EQ(r->ResolveColor("_PrimaryColor", 1), Color::yellow());
  MaterialPropertyBlock readBack;
  r->GetPropertyBlock(readBack, 1);
  EXPECT_EQ(readBack.GetColor("_PrimaryColor"), Color::yellow());
  EXPECT_EQ(road.color(), Color::green());
}

TEST_F(RenderPassTest, OwnMaterialCopiesLeaveTheSharedOneAlone) {
  Material shared("Glass");
  shared.SetColor("_Color", Color::red());
  ShapeRenderer* a = Shape("A", {-1, 0, 0});
  ShapeRenderer* b = Shape("B", {1, 0, 0});
  a->SetSharedMaterial(&shared);
  b->SetSharedMaterial(&shared);
  // The first call replaces A's shared material by a private copy, so colour changes through this
  // pointer reach A but not B.
  Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, &shared);
  EXPECT_EQ(own->name(), "Glass (Instance)");
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  own->SetColor("_Color", Color::cyan());
  const NullRenderBackend& out = frame();
  EXPECT_EQ(out.FindBySource("A")[0]->color, Color::cyan());
  EXPECT_EQ(out.FindBySource("B")[0]->color, Color::red());
}

TEST_F(RenderPassTest, DrawOrderFollowsSortingLayerThenOrderThenDepth) {
  // Layers are named from back to front, and their position in this list outranks the sorting
  // order.
  SortingLayers::Set({"Background", "Default", "Foreground"});
  struct Entry {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // Created in an order that is none of the expected ones.
  const Entry entries[] = {
      {"FrontLow", "Foreground", -100, 0}, {"DefaultHigh", "Default", 10, 0}, {"BackHigh", "Background", 50, 0},
      {"DefaultNear", "Default", 0, -1},   {"DefaultFar", "Default", 0, 5},   {"BackLow", "Background", -3, 0},
      {"Unknown", "NoSuchLayer", 1, 0},  // drawn on Default
  };
  for (const Entry& e : entries) {
    ShapeRenderer* r = Shape(e.name, {0, 0, e.z});
    r->SetSortingLayerName(e.layer);
    r->SetSortingOrder(e.order);
  }
  // Background gives -3 before 50. On Default the two with order 0 are split by depth, z = 5
  // before z = -1, then come orders 1 and 10. FrontLow is last in spite of its -100, because its
  // layer is.
  EXPECT_EQ(DrawnNames(frame()), (std::vector<std::string>{"BackLow", "BackHigh", "DefaultFar", "DefaultNear",
                                                           "Unknown", "DefaultHigh", "FrontLow"}));
}

TEST_F(RenderPassTest, CamerasDrawByDepthAndOnlyTheFirstMustClear) {
  GameObject* go = GameObject::Create("Overlay Camera");
  // 100 units apart, neither camera sees the other's shape, so the names tell which camera drew
  // when.
  go->transform()->SetPosition({100, 0, -10});
  auto* overlay = go->AddComponent<Camera>();
  overlay->SetDepth(1);
  overlay->SetClearFlags(CameraClearFlags::Nothing);
  Shape("World", {0, 0, 0});
  Shape("Hud", {100, 0, 0});
  const NullRenderBackend& out = frame();
  EXPECT_EQ(DrawnNames(out), (std::vector<std::string>{"World", "Hud"}));
  // One clear for two cameras: the overlay keeps the picture beneath it.
  EXPECT_EQ(out.lastClears(), (std::vector<Color>{Color::black()}));
  EXPECT_EQ(Camera::main(), camera) << "the tagged camera";
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), overlay) << "else the first enabled one";
  EXPECT_EQ(DrawnNames(frame()), (std::vector<std::string>{"Hud"}));
  overlay->SetEnabled(false);
  const NullRenderBackend& empty = frame();
  EXPECT_TRUE(empty.lastFrame().empty());
  // With no enabled camera the frame is still cleared, once and with a fixed colour, so no old
  // picture remains.
  EXPECT_EQ(empty.lastClears(), (std::vector<Color>{RenderSystem::kNoCameraColor}));
}

TEST_F(RenderPassTest, CameraMapsWorldAndScreen) {
  camera->transform()->SetPosition({2, 3, -10});
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 96.0f);
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  const Case cases[] = {
      {{2, 3, 0}, {270, 480, 10}},
      {{3, 3, 0}, {366, 480, 10}},
      {{2, -2, 0}, {270, 0, 10}},
  };
  for (const Case& c : cases) {
    const Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    // The z of the screen point carries the depth, and the way back needs it to recover the world
    // z.
    const Vector3 back = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, c.world.z, 1e-4f);
  }
  const Vector3 vp = camera->WorldToViewportPoint({2, 3, 0});
  EXPECT_NEAR(vp.x, 0.5f, 1e-6f);
  EXPECT_NEAR(vp.y, 0.5f, 1e-6f);

  // A camera turned a quarter turn: world +x shows as screen up.
  camera->transform()->SetAngle(90.0f);
  const Vector3 turned = camera->WorldToScreenPoint({3, 3, 0});
  EXPECT_NEAR(turned.x, 270.0f, 1e-3f);
  // The point is one unit from the camera along world x, which the turned view puts 96 pixels
  // below the centre: 480 - 96 = 384.
  EXPECT_NEAR(turned.y, 384.0f, 1e-3f);
  const Vector3 back = camera->ScreenToWorldPoint(turned);
  EXPECT_NEAR(back.x, 3.0f, 1e-4f);
  EXPECT_NEAR(back.y, 3.0f, 1e-4f);
}

TEST_F(RenderPassTest, ShapesAreProjectedToScreenPixels) {
  ShapeRenderer* box = Shape("Box", {1, 0, 0});
  box->SetSize({2, 1});
  // Size and scale multiply: (2, 1) times (1, 2) is a square of 2 by 2 units around (1, 0).
  box->transform()->SetLocalScale({1, 2, 1});
  const NullRenderBackend& out = frame();
  ASSERT_EQ(out.lastFrame().size(), 1u);
  const DrawCommand& c = out.lastFrame()[0];
  // Four corners shared by two triangles of three indices each.
  ASSERT_EQ(c.vertices.size(), 4u);
  EXPECT_EQ(c.indices.size(), 6u);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const DrawVertex& v : c.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_NEAR(minX, 270.0f, 1e-3f);  // x from 0 to 2 units
  EXPECT_NEAR(maxX, 462.0f, 1e-3f);
  EXPECT_NEAR(minY, 384.0f, 1e-3f);  // y from -1 to 1 after the scale
  EXPECT_NEAR(maxY, 576.0f, 1e-3f);

  // A concave polygon still covers its own area only.
  ShapeRenderer* ell = Shape("L", {0, 0, 0});
  ell->SetShape(ShapeKind::Polygon);
  ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // With the box gone, the polygon is the first command of the next frame.
  box->SetEnabled(false);
  const DrawCommand& l = frame().lastFrame().at(0);
  float area = 0.0f;
  for (size_t i = 0; i + 2 < l.indices.size(); i += 3) {
    const Vector2 a = l.vertices[l.indices[i]].position, b = l.vertices[l.indices[i + 1]].position,
                  d = l.vertices[l.indices[i + 2]].position;
    // Half the absolute cross product is a triangle's area. Without the absolute value, triangles
    // of opposite winding could cancel out; with it, overlaps or parts outside the outline raise
    // the sum. The outline covers 2 + 1 = 3 square units, or 3 * 96 * 96 pixels.
    area += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
  }
  EXPECT_NEAR(area, 3.0f * 96.0f * 96.0f, 1.0f);
}

TEST_F(RenderPassTest, LineWidthAndGradientFollowTheLength) {
  GameObject* go = GameObject::Create("Laser");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  line->SetStartWidth(0.5f);
  line->SetEndWidth(0.25f);
  line->SetStartColor(Color::red());
  line->SetEndColor(Color(0, 0, 1, 0.5f));
  const NullRenderBackend& out = frame();
  ASSERT_EQ(out.lastFrame().size(), 1u);
  const DrawCommand& c = out.lastFrame()[0];
  ASSERT_EQ(c.vertices.size(), 6u);  // two per point
  // Three points make two segments, each a quad of six indices.
  EXPECT_EQ(c.indices.size(), 12u);
  EXPECT_EQ(c.vertices.front().color, Color::red());
  EXPECT_EQ(c.vertices.back().color, Color(0, 0, 1, 0.5f));
  // Vertices 2 and 3 belong to the middle point, 1 unit along a length of 2, so red has faded to
  // half.
  EXPECT_NEAR(c.vertices[2].color.r, 0.5f, 1e-5f) << "half way along";
  // A point's two vertices lie on either side of the line, so their distance is the width there:
  // 48 pixels at the start and 24 at the end.
  EXPECT_NEAR(c.vertices[0].position.y - c.vertices[1].position.y, 0.5f * 96.0f, 1e-3f);
  EXPECT_NEAR(c.vertices[4].position.y - c.vertices[5].position.y, 0.25f * 96.0f, 1e-3f);

  // Local space follows the object.
  line->SetUseWorldSpace(false);
  go->transform()->SetPosition({0, 2, 0});
  EXPECT_NEAR(line->bounds().center().y, 2.0f, 1e-5f);
}

TEST_F(RenderPassTest, OneFaultyRendererDoesNotStopTheFrame) {
  struct Throwing : ShapeRenderer {
    // The exception must be caught per renderer: it ends up in the log, and the other shape still
    // reaches the back end.
    void Render(DrawContext&) override { throw std::runtime_error("broken"); }
  };
  GameObject* go = GameObject::Create("Broken");
  go->AddComponent<Throwing>();
  Shape("After", {0, 0, 1});
  LogCapture log;
  EXPECT_EQ(DrawnNames(frame()), (std::vector<std::string>{"After"}));
  EXPECT_TRUE(log.Contains("broken"));
}

TEST(RenderSystemTest, TheRenderPassComesBackAfterAnEngineReset) {
  // A null back end selects the built-in recording one, whose counters are read below.
  RenderSystem::SetBackend(nullptr);
  {
    HeadlessEngine first;
    GameObject::Create("Cam")->AddComponent<Camera>();
    first.StepFrame();
    EXPECT_EQ(RenderSystem::nullBackend().frameCount(), 1);
  }
  // Created after the first engine's scope has closed, so the two never exist together and the
  // first one's camera is not there to draw.
  HeadlessEngine second;
  EXPECT_EQ(RenderSystem::nullBackend().frameCount(), 0) << "counters start again";
  second.StepFrame();
  EXPECT_EQ(RenderSystem::nullBackend().frameCount(), 0) << "nothing to draw: no pass";
  GameObject::Create("Cam")->AddComponent<Camera>();
  second.StepFrame();
  EXPECT_EQ(RenderSystem::nullBackend().frameCount(), 1);
  EXPECT_EQ(RenderSystem::nullBackend().lastClears().size(), 1u);
}

}  // namespace

namespace {

TEST_F(RenderPassTest, TheCamerasBloomRunsAfterItsShapesAndBeforeTheOverlays) {
  Shape("Box", {0, 0, 0}, Color::white());
  // The pass appends to the same command list as the shapes, which makes its place relative to the
  // bloom measurable. The returned id is needed to remove it.
  const int overlay = RenderSystem::AddOverlayPass([](std::vector<DrawCommand>& out) {
    DrawCommand& c = out.emplace_back();
    c.sourceName = "Overlay";
  });
  EXPECT_TRUE(frame().lastBlooms().empty()) << "a camera without a profile has no bloom";

  PostProcessProfile profile;
  profile.bloom.emplace();
  profile.bloom->iterations = 6;
  profile.bloom->skipIterations = {true, 2};
  camera->SetPostProcess(&profile);
  const NullRenderBackend& drawn = frame();
  ASSERT_EQ(drawn.lastBlooms().size(), 1u);
  // afterCommands is the number of commands drawn before the bloom. Box is command 0, so the value
  // is 1, which is also the index of the overlay's command.
  EXPECT_EQ(drawn.lastBlooms()[0].afterCommands, drawn.IndexOf("Overlay"));
  EXPECT_EQ(drawn.lastBlooms()[0].afterCommands, drawn.IndexOf("Box") + 1);
  // The profile asks for 6 iterations and skips 2, leaving 4.
  EXPECT_EQ(drawn.lastBlooms()[0].iterations, 4);

  // The camera was given a pointer to the profile, so a change made here shows in the next frame
  // without setting it again.
  profile.bloom->active = false;  // as the bloom check switches it off
  EXPECT_TRUE(frame().lastBlooms().empty());
  RenderSystem::RemoveOverlayPass(overlay);
}

}  // namespace

namespace {

// A back end whose present takes a known while: the work of finishing and
// showing the frame.
class SlowPresentBackend : public NullRenderBackend {
 public:
  void EndFrame() override {
    // Spinning until a point on the steady clock guarantees at least 3 ms, and the base class then
    // finishes the frame as usual.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
    while (std::chrono::steady_clock::now() < until) {
    }
    NullRenderBackend::EndFrame();
  }
};

TEST_F(RenderPassTest, ThePresentOfTheActiveBackEndIsARenderStatistic) {
  auto slow = std::make_shared<SlowPresentBackend>();
  RenderSystem::SetBackend(slow);
  // Holds two samples; three frames are needed to fill it, because the last frame's totals have
  // not been taken yet.
  ProfilerRecorder present("Render", RenderSystem::PRESENT_MARKER, 2);
  frame();
  frame();
  frame();  // the profiler takes a frame's totals at the start of the next
  RenderSystem::SetBackend(nullptr);
  ASSERT_EQ(present.Count(), 2);
  // Samples are in nanoseconds: 3,000,000 is the 3 ms wait of the back end, a lower bound since
  // the rest of the present adds to it.
  for (std::int64_t ns : present.Samples()) EXPECT_GE(ns, 3'000'000);
}

}  // namespace

namespace {

// Counts its draws; draws one triangle.
class CountingRenderer : public Renderer {
 public:
  int draws = 0;
  // The bounds below are empty, so visibility must not depend on them.
  bool alwaysVisible() const override { return true; }
  Rect bounds() const override { return {}; }
  void Render(DrawContext& context) override {
    ++draws;
    context.FillPolygon(std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}, Color::white());
  }
};

}  // namespace

// Headless play with recording off: the frames, clears and blooms go on, the
// UI keeps its layouts, but no renderer or canvas is asked for geometry.
TEST_F(RenderPassTest, ABackEndThatWantsNoGeometryGetsNone) {
  NullRenderBackend& null = RenderSystem::nullBackend();
  // A failed ASSERT leaves the test early; the destructor switches recording back on in that case
  // too, since the back end is shared.
  struct Restore {
    ~Restore() { RenderSystem::nullBackend().SetRecording(true); }
  } restore;
  auto* counter = GameObject::Create("Counter")->AddComponent<CountingRenderer>();
  frame();
  // The baseline: with recording on, one frame asks the renderer for geometry once.
  ASSERT_EQ(counter->draws, 1);
  ASSERT_EQ(null.lastFrame().size(), 1u);

  null.SetRecording(false);
  // Taken after recording is off, so the later comparisons cover just the two silent frames.
  const int frames = null.frameCount();
  const long long calls = null.drawCallCount();
  frame();
  frame();
  EXPECT_EQ(counter->draws, 1) << "not drawn while no one looks";
  EXPECT_TRUE(null.lastFrame().empty());
  EXPECT_EQ(null.drawCallCount(), calls);
  EXPECT_EQ(null.frameCount(), frames + 2);
  EXPECT_EQ(null.lastClears().size(), 1u) << "the camera still clears";

  null.SetRecording(true);
  frame();
  // One more than before and not three more: the silent frames are not made up for.
  EXPECT_EQ(counter->draws, 2);
  EXPECT_EQ(null.lastFrame().size(), 1u);
}
