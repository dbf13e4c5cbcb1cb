/*
 * Checks what the UI sends to the renderer by stepping a headless frame and reading the draw
 * commands that the null back end recorded. Expected rectangles follow from a screen whose centre
 * is (270, 480), with y pointing up. The tests cover draw order, fading and masking, filled
 * images, canvas scale and camera canvases, then behaviour over many frames: scrolling and tweens.
 * The last one turns recording off and checks that layouts still run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/feedback/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

class UIDrawTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  Image* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
    RectTransform* rt = Centered(name, parent, size, at);
    return rt->gameObject()->AddComponent<Image>();
  }
  // Steps one frame first, so changes made since the last call are in the result. The reference is
  // tied to the back end's last frame: read what is needed before stepping again.
  const std::vector<DrawCommand>& Frame() {
    headless.StepFrame();
    return RenderSystem::nullBackend().lastFrame();
  }
  // Needs a command with at least one vertex.
  static Rect Extent(const DrawCommand& c) {
    Vector2 lo = c.vertices.front().position, hi = lo;
    for (const DrawVertex& v : c.vertices) {
      lo = Vector2::Min(lo, v.position);
      hi = Vector2::Max(hi, v.position);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }
  // Sums half the cross product of two edges over the triangles. The absolute value makes winding
  // irrelevant, but overlapping triangles would count twice.
  static float Area(const DrawCommand& c) {
    float a = 0;
    for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
      const Vector2 p = c.vertices[c.indices[i]].position, q = c.vertices[c.indices[i + 1]].position,
                    r = c.vertices[c.indices[i + 2]].position;
      a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
  }
};

TEST_F(UIDrawTest, ParentsDrawBeforeChildrenAndCanvasesBySortingOrder) {
  Image* back = Box("Back", root(), {200, 200});
  Box("Front", back->transform(), {100, 100});
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<RectTransform>();
  // A sorting order of -1 puts this canvas before the fixture's, although it was created later.
  second->AddComponent<Canvas>()->sortingOrder = -1;
  Box("Under", second->transform(), {50, 50});
  const auto& frame = Frame();
  std::vector<std::string> order;
  for (const DrawCommand& c : frame) order.push_back(c.sourceName);
  EXPECT_EQ(order, (std::vector<std::string>{"Under", "Back", "Front"}));
  // 200 x 200 about the centre: 270 - 100 = 170 and 480 - 100 = 380.
  EXPECT_EQ(Extent(frame[1]), Rect(170, 380, 200, 200));
}

TEST_F(UIDrawTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
  Image* panel = Box("Panel", root(), {200, 200});
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  panel->gameObject()->AddComponent<RectMask2D>();
  Image* inner = Box("Inner", panel->transform(), {100, 100}, {80, 0});  // sticks out on the right
  inner->SetColor(Color(1, 0, 0, 0.8f));
  RectTransform* outsideText =
      RectIn("Far", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {300, 0}, {100, 40});
  outsideText->gameObject()->AddComponent<Text>()->SetText("far");
  const auto& frame = Frame();
  ASSERT_EQ(frame.size(), 2u) << "the text outside the mask is dropped";
  // The group's alpha multiplies the image's own: 0.5 x 0.8 = 0.4.
  EXPECT_FLOAT_EQ(frame[1].color.a, 0.4f);
  // Inner is centred on x = 350 and spans 300 to 400; the mask ends at 370, so the vertices
  // themselves are cut there.
  EXPECT_EQ(Extent(frame[1]), Rect::MinMaxRect(300, 430, 370, 530));
  panel->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.0f;
  // At zero alpha no commands are recorded, rather than transparent ones.
  EXPECT_TRUE(Frame().empty());
}

TEST_F(UIDrawTest, FilledImagesShowTheirFillAmount) {
  Image* bar = Box("Bar", root(), {200, 100});
  bar->type = ImageType::Filled;
  bar->SetFillAmount(0.5f);
  // The bar spans 170 to 370, and half of it is 100 wide: from the left at first, then from 270
  // once the origin is 1.
  EXPECT_EQ(Extent(Frame()[0]), Rect(170, 430, 100, 100));
  bar->fillOrigin = 1;
  EXPECT_EQ(Extent(Frame()[0]), Rect(270, 430, 100, 100));
  bar->fillMethod = FillMethod::Radial360;
  bar->fillOrigin = 2;  // from the top, clockwise
  bar->SetFillAmount(0.25f);
  const auto& frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_NEAR(Area(frame[0]), 200 * 100 / 4.0f, 1.0f);
  // A clockwise quarter from the top is the upper right quadrant. The area check tells a filled
  // quadrant from a thinner shape with the same extent.
  EXPECT_EQ(Extent(frame[0]), Rect(270, 480, 100, 50));
  // Amounts beyond 1 are held to 1; an amount of 0 draws nothing.
  bar->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  bar->SetFillAmount(0.0f);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(UIDrawTest, TextIsDrawnAtItsSizeOnScreenWhateverTheCanvasScale) {
  RectTransform* rt = Centered("Label", root(), {200, 50});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("Hi");
  canvas->SetScaleFactor(2.0f);
  const auto& frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].kind, DrawCommand::Kind::Text);
  EXPECT_EQ(frame[0].fontSize, 40);
  EXPECT_EQ(frame[0].anchor, TextAnchor::UpperLeft);
  // At scale 2 the 200 x 50 label covers 400 x 100 pixels, so its upper left corner lies 200 left
  // of and 50 above the centre, and the font size of 20 becomes 40.
  EXPECT_EQ(frame[0].position, Vector2(270 - 200, 480 + 50));
}

TEST_F(UIDrawTest, ACameraCanvasCoversTheCamerasView) {
  GameObject* camGo = GameObject::Create("Camera");
  camGo->transform()->SetPosition({10, 5, -10});
  auto* camera = camGo->AddComponent<Camera>();
  camera->SetOrthographicSize(4.8f);  // 100 pixels a unit on the 960-high screen
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  Image* box = Box("Box", root(), {100, 100}, {100, 0});
  // The canvas takes its place and scale from the camera during layout, so this must run before
  // the transform is read. An orthographic size of 4.8 is half the view's height: 9.6 units over
  // 960 pixels gives 0.01 a pixel.
  UISystem::UpdateLayouts();
  EXPECT_NEAR(canvas->transform()->position().x, 10, 1e-4f);
  EXPECT_NEAR(canvas->transform()->lossyScale().x, 0.01f, 1e-6f);
  const auto& frame = Frame();
  const DrawCommand* c = nullptr;
  for (const DrawCommand& d : frame) {
    if (d.sourceName == "Box") c = &d;
  }
  ASSERT_NE(c, nullptr);
  const Rect e = Extent(*c);
  // Although the canvas now lies in world space around x = 10, commands are in screen pixels: 270
  // + 100 - 50 = 320.
  EXPECT_NEAR(e.x, 320, 0.01f);
  EXPECT_NEAR(e.y, 430, 0.01f);
  // The box's centre in screen pixels, so the pointer test has to go through the camera as well.
  EXPECT_TRUE(events->IsPointerOverGameObject({370, 480}));
  (void)box;
}

TEST_F(UIDrawTest, AScrollViewGlidesAfterADragAndSpringsBackInsideItsContent) {
  RectTransform* view = Centered("View", root(), {200, 200});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->vertical = false;
  RectTransform* content = Centered("Content", view->transform(), {600, 200});
  scroll->content = content;
  // Content of 600 in a view of 200 has 400 to travel: position 0 is x = 200, 0.5 is x = 0 and 1
  // is x = -200.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  scroll->SetHorizontalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->anchoredPosition().x, 200, 1e-3f);
  // A quick flick to the left: the content glides on after the release.
  touch->Press(Vector2{300, 480});
  headless.StepFrame();
  // The finger moves 25 a frame for four frames, which gives the release a speed to glide on with.
  for (int i = 1; i <= 4; ++i) {
    touch->Move({300.0f - 25.0f * i, 480});
    headless.StepFrame();
  }
  touch->Release();
  headless.StepFrame();
  const float released = content->anchoredPosition().x;
  headless.StepFrames(20);
  EXPECT_LT(content->anchoredPosition().x, released - 5.0f);
  // Pulled past the right end, it springs back to it.
  scroll->StopMovement();
  // The glide was stopped above, so the spring alone moves the content. At 300 its left edge
  // stands 100 inside the view's, and 200 brings the two together.
  content->SetAnchoredPosition({300, 0});
  headless.StepFrames(120);
  EXPECT_NEAR(content->anchoredPosition().x, 200, 1.0f);
  std::vector<Vector2> values;
  // Connected after the earlier movement, so the values collected come from the jump to 1 below.
  scroll->onValueChanged.Connect([&](Vector2 v) { values.push_back(v); });
  scroll->SetHorizontalNormalizedPosition(1.0f);
  headless.StepFrame();
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back().x, 1.0f, 1e-3f);
}

TEST_F(UIDrawTest, TweensReachTheirEndAndCompleteOnceUnlessStopped) {
  GameObject* go = GameObject::Create("Tweened");
  int done = 0;
  // The canvas hosts the routines, which is why the colour tween is later stopped through it. Both
  // the scale and colour tweens would raise done, so a final count of 1 shows that the stopped one
  // never completed.
  Tween::ScaleTo(*canvas, *go->transform(), Vector3::zero(), 0.1f, [&] { ++done; });
  std::vector<float> values;
  Tween::Value(*canvas, 0, 10, 0.05f, [&](float v) { values.push_back(v); });
  Color last;
  RoutineHandle stopped = Tween::ColorTo(
      *canvas, Color::black(), Color::white(), 1.0f, [&](Color c) { last = c; }, [&] { ++done; });
  headless.StepFrames(10);
  canvas->StopRoutine(stopped);
  headless.StepFrames(100);
  EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(values.front(), 0);
  EXPECT_FLOAT_EQ(values.back(), 10);
  // Ten frames take the colour part of the way through its second; the hundred after the stop must
  // not carry it further.
  EXPECT_GT(last.r, 0.1f);
  EXPECT_LT(last.r, 0.5f);
}

}  // namespace

// With a back end that wants no geometry (headless play) the canvases paint
// nothing, but their layouts still follow the changes a press is aimed by.
TEST_F(UIDrawTest, WithoutGeometryTheLayoutsStillFollow) {
  // The back end is shared with other tests, so the destructor turns recording on again even when
  // an ASSERT leaves the test early.
  struct Restore {
    ~Restore() { RenderSystem::nullBackend().SetRecording(true); }
  } restore;
  Image* box = Box("Box", root(), {100, 100});
  ASSERT_FALSE(Frame().empty());
  RenderSystem::nullBackend().SetRecording(false);
  int layouts = 0;
  // Connected after the first frame, so the count covers just the frame that follows the move.
  const auto listening = UISystem::onLayoutComplete().Connect([&layouts] { ++layouts; });
  box->rectTransform()->SetAnchoredPosition({50, 0});
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(layouts, 1);
  const auto corners = uitest::Corners(*box->rectTransform());
  // The 100-wide box is now centred on 270 + 50 = 320, which puts its left edge at 270.
  EXPECT_FLOAT_EQ(corners[0].x, 270.0f);
  // The signal outlives the test while the handler refers to a local, so it must be disconnected
  // before returning.
  UISystem::onLayoutComplete().Disconnect(listening);
}
