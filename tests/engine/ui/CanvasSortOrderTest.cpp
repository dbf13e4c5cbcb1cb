/*
 * Checks the order in which canvases draw, and what that order does to pointer hits, fades and
 * clips. The tests build small scenes around the fixture's base canvas, step the headless engine a
 * frame and read back the draw commands the null backend recorded. Boxes are named after the layer
 * they stand for, so the list of source names is the drawing order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

class CanvasSortOrderTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  CanvasSortOrderTest() { canvas->gameObject()->SetName("Base"); }

  Image* Box(const std::string& name, Transform* parent, Vector2 size = {100, 100}) {
    return Centered(name, parent, size)->gameObject()->AddComponent<Image>();
  }
  // Has no parent, so its sorting order competes directly with the base canvas and the other
  // roots.
  Canvas* RootCanvas(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // The order counts only with `override` set: the first test gives InlineCanvas 50 without it,
  // and its box still draws between its parent Panel and Panel's next child.
  Canvas* Nested(const std::string& name, Transform* parent, int order, bool override) {
    Canvas* c = Centered(name, parent, {300, 300})->gameObject()->AddComponent<Canvas>();
    c->sortingOrder = order;
    c->overrideSorting = override;
    return c;
  }
  Camera* WorldCamera(const std::string& name, float depth) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    cam->SetDepth(depth);
    cam->SetClearFlags(CameraClearFlags::Nothing);
    return cam;
  }
  // The journal: who drew, in drawing order, each source once.
  std::vector<std::string> Journal() {
    headless.StepFrame();
    std::vector<std::string> order;
    // Folds only runs of the same source: A A B gives A, B, but A B A keeps three entries, so a
    // source split by another shows up in the comparison.
    for (const DrawCommand& c : RenderSystem::nullBackend().lastFrame()) {
      if (order.empty() || order.back() != c.sourceName) order.push_back(c.sourceName);
    }
    return order;
  }
};

// Expected by order: -3, the base canvas with its inline layer, 5, then the raised layer at 7,
// although Raised sits inside Panel.
TEST_F(CanvasSortOrderTest, LayersDrawBySortingOrderAndNestedOverridesTakeTheirOwnPlace) {
  Image* panel = Box("Panel", root(), {400, 400});
  // Drawn with its parent canvas: no override.
  Box("Inline", Nested("InlineCanvas", panel->transform(), 50, false)->transform());
  Box("Raised", Nested("RaisedCanvas", panel->transform(), 7, true)->transform());
  Box("AfterRaised", panel->transform());
  Box("Middle", RootCanvas("MiddleCanvas", 5)->transform());
  Box("Below", RootCanvas("BelowCanvas", -3)->transform());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Below", "Panel", "Inline", "AfterRaised", "Middle", "Raised"}));

  Box("Popup", RootCanvas("PopupCanvas", 20)->transform(), {540, 960});
  EXPECT_EQ(Journal().back(), "Popup");
  const auto hits = events->RaycastAll({270, 480});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject->name(), "Popup") << "the pop-up drawn on top takes the pointer first";
  // Raised belongs both to Panel's hierarchy and to a layer of its own; a raycast that walked both
  // would list it twice.
  int raised = 0;
  for (const auto& h : hits) raised += h.gameObject->name() == "Raised";
  EXPECT_EQ(raised, 1) << "a nested layer is hit once, in its own place";
}

TEST_F(CanvasSortOrderTest, ANestedLayerKeepsTheFadeAndClipOfWhatIsAboveIt) {
  Image* panel = Box("Panel", root(), {200, 200});
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  panel->gameObject()->AddComponent<RectMask2D>();
  Box("Raised", Nested("RaisedCanvas", panel->transform(), 3, true)->transform(), {400, 100});
  headless.StepFrame();
  const auto raised = RenderSystem::nullBackend().FindBySource("Raised");
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_FLOAT_EQ(raised[0]->color.a, 0.5f);
  // Panel is 200 wide around x = 270, so it clips to 170..370; unclipped, the 400 wide box would
  // reach from 70 to 470.
  for (const DrawVertex& v : raised[0]->vertices) {
    EXPECT_GE(v.position.x, 170 - 1e-3f);
    EXPECT_LE(v.position.x, 370 + 1e-3f);
  }
  // At zero alpha the layer must leave the frame altogether, not be drawn transparent.
  panel->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.0f;
  const auto journal = Journal();
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "Raised"), journal.end());
}

TEST_F(CanvasSortOrderTest, CameraCanvasesDrawInTheirCamerasPictureAndOverlaysAfterEveryCamera) {
  Camera* back = WorldCamera("BackCamera", 0);
  Camera* front = WorldCamera("FrontCamera", 1);
  front->SetCullingMask(0);  // sees no renderer: only its canvas
  GameObject* shape = GameObject::Create("World");
  shape->AddComponent<ShapeRenderer>();
  Box("Overlay", root());
  struct Case {
    const char* canvas;
    Camera* camera;
    RenderMode mode;
    int order;
  };
  const Case cases[] = {
      {"FrontHud", front, RenderMode::ScreenSpaceCamera, 10},
      {"BackHud", back, RenderMode::ScreenSpaceCamera, 30},
      {"BackLabel", back, RenderMode::WorldSpace, 0},
  };
  // BackHud's order 30 is above FrontHud's 10, yet it draws earlier: the camera's depth decides
  // first, and the order only sorts canvases of the same camera.
  for (const Case& c : cases) {
    Canvas* cv = RootCanvas(std::string(c.canvas) + "Canvas", c.order);
    cv->renderMode = c.mode;
    cv->worldCamera = c.camera;
    Box(c.canvas, cv->transform());
  }
  EXPECT_EQ(Journal(), (std::vector<std::string>{"World", "BackLabel", "BackHud", "FrontHud", "Overlay"}));

  // A camera canvas whose camera is off is an overlay.
  front->SetEnabled(false);
  // FrontHud now sorts among the overlays, where its order 10 puts it after the base canvas's
  // Overlay.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"World", "BackLabel", "BackHud", "Overlay", "FrontHud"}));
}

}  // namespace
