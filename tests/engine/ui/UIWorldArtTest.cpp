/*
 * Shows a sprite from the world inside a UI rectangle and checks the draw commands and kept
 * pictures that come out. The fixture builds one inactive source, and Card makes a graphic that
 * points at it, without padding or texture cache, so that bounds can be compared in exact pixels.
 * Drawn steps one frame and returns the commands carrying the card's name. The tests then change
 * material, size, position or caching and watch the capture count or picture version to see when
 * the art is drawn again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/ShapeSpriteRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIClip.h"
#include "engine/ui/UIWorldArt.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

// A two-by-one "bike": a body in the colour slot and a fixed black wheel,
// held by an inactive copy that no world camera draws.
class UIWorldArtTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  UIWorldArtTest() {
    SpriteShape body;
    body.kind = SpriteShapeKind::Polygon;
    body.points = {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}};
    // The slot names the material colour that the body takes, so swapping the red and blue
    // materials recolours it. The wheel has no slot and stays black.
    body.slot = "_ColorPrimary";
    SpriteShape wheel;
    wheel.kind = SpriteShapeKind::Circle;
    wheel.center = {0.5f, 0};
    wheel.radius = 0.25f;
    wheel.color = Color::black();
    // The order is the drawing order: the body first, the wheel over it. The tests rely on it when
    // they read drawn[0] as the body and drawn[1] as the wheel.
    sprite.shapes = {body, wheel};
    red.SetColor("_ColorPrimary", Color::red());
    blue.SetColor("_ColorPrimary", Color::blue());
    bike = GameObject::Create("Bike");
    bike->SetActive(false);
    bike->transform()->SetPosition({40, -7, 0});  // anywhere: the art is framed on its own box
    GameObject* part = GameObject::Create("Body");
    part->transform()->SetParent(bike->transform(), false);
    auto* r = part->AddComponent<ShapeSpriteRenderer>();
    r->sprite = &sprite;
    r->SetSharedMaterial(&red);
    renderer = r;
  }

  UIWorldArt* Card(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
    auto* art = Centered(name, parent, size, at)->gameObject()->AddComponent<UIWorldArt>();
    art->padding = 0.0f;
    art->cacheAsTexture = false;
    art->SetSource(bike);
    return art;
  }
  // Each call advances the engine by one frame, which counts towards the captures. Ask again after
  // a change, as the result describes only the frame just stepped.
  std::vector<const DrawCommand*> Drawn(const std::string& name) {
    headless.StepFrame();
    return RenderSystem::nullBackend().FindBySource(name);
  }
  // Sums half the cross product of each triangle's edges. The absolute value makes winding
  // irrelevant, and a command without indices gives 0. An uncut body of 200 x 100 gives 20000.
  static float Area(const DrawCommand& c) {
    float a = 0;
    for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
      const Vector2 p = c.vertices[c.indices[i]].position, q = c.vertices[c.indices[i + 1]].position,
                    r = c.vertices[c.indices[i + 2]].position;
      a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
  }

  ShapeSprite sprite{"Bike"};
  Material red{"Red"}, blue{"Blue"};
  GameObject* bike = nullptr;
  ShapeSpriteRenderer* renderer = nullptr;
};

TEST_F(UIWorldArtTest, TheArtFitsItsRectangleInItsColoursAndIsDrawnOnceUntilItChanges) {
  UIWorldArt* art = Card("Card", root(), {200, 200});
  auto drawn = Drawn("Card");
  ASSERT_EQ(drawn.size(), 2u) << "the inactive source is drawn only in the card";
  // The whole frame holds just the card's two commands, so nothing else has drawn the bike.
  EXPECT_EQ(RenderSystem::nullBackend().lastFrame().size(), 2u);
  const Rect body = uiclip::Bounds(*drawn[0]);
  // The card is centred at (270, 480) and 200 wide, so the body spans 170 to 370. At that scale of
  // 100 pixels a unit it is 100 high, from 430 to 530.
  EXPECT_NEAR(body.xMin(), 170, 0.01f);
  EXPECT_NEAR(body.xMax(), 370, 0.01f);
  EXPECT_NEAR(body.yMin(), 430, 0.01f) << "two by one, kept in shape";
  EXPECT_NEAR(body.yMax(), 530, 0.01f);
  EXPECT_EQ(drawn[0]->vertices[0].color, Color::red());
  EXPECT_EQ(drawn[1]->color, Color::black());

  for (int i = 0; i < 5; ++i) headless.StepFrame();
  EXPECT_EQ(art->captureCount(), 1) << "still art is kept";
  // Changing the material alone must not cause a new capture, so the body stays red in the next
  // check. The alpha of 0.5 shows at once.
  renderer->SetSharedMaterial(&blue);
  art->SetColor(Color(1, 1, 1, 0.5f));
  drawn = Drawn("Card");
  EXPECT_EQ(drawn[0]->vertices[0].color, Color(1, 0, 0, 0.5f)) << "kept until told, the graphic's alpha applies";
  art->SetDirty();
  drawn = Drawn("Card");
  EXPECT_EQ(drawn[0]->vertices[0].color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(art->captureCount(), 2);

  art->rectTransform()->SetSizeDelta({100, 100});
  drawn = Drawn("Card");
  EXPECT_NEAR(uiclip::Bounds(*drawn[0]).width, 100, 0.01f);
  EXPECT_EQ(art->captureCount(), 3) << "a new size on screen is drawn again at that size";
  art->live = true;
  for (int i = 0; i < 3; ++i) headless.StepFrame();
  // Three captures so far plus one for each of the three live frames.
  EXPECT_EQ(art->captureCount(), 6) << "live art is drawn every frame";
}

TEST_F(UIWorldArtTest, AMaskCutsTheArtAtItsEdge) {
  RectTransform* view = Centered("View", root(), {200, 200});
  view->gameObject()->AddComponent<RectMask2D>();
  struct Case {
    const char* name;
    Vector2 at;
    // The share of the body left inside the mask, which spans 170 to 370. Moved 50 to the right,
    // the body covers 220 to 420, so 150 of its 200 pixels remain: 0.75. Moved by 400 it starts at
    // 570, beyond the edge.
    float visibleFraction;
  };
  // The card's body is 200 x 100 pixels.
  const Case cases[] = {{"inside", {0, 0}, 1.0f}, {"a quarter out on the right", {50, 0}, 0.75f},
                        {"out of view", {400, 0}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIWorldArt* art = Card("Card", view->transform(), {200, 200}, c.at);
    const auto drawn = Drawn("Card");
    float area = 0;
    for (const DrawCommand* d : drawn) {
      // Only the body's area is measured, and it stays 0 if nothing is drawn. The wheel just has
      // to keep within the mask's edges.
      if (d == drawn.front()) area = Area(*d);
      const Rect b = uiclip::Bounds(*d);
      EXPECT_GE(b.xMin(), 170 - 1e-3f);
      EXPECT_LE(b.xMax(), 370 + 1e-3f);
    }
    EXPECT_NEAR(area, 200 * 100 * c.visibleFraction, 1.0f) << "cut to the pixel, not dropped whole";
    // Every case names its card "Card" and Drawn searches by name, so the old card has to be gone
    // before the next one is made.
    Object::Destroy(art->gameObject());
    headless.StepFrame();
  }
}

TEST_F(UIWorldArtTest, StillArtIsKeptAsAPictureOfItsSizeOnScreenAndDrawnAsOneQuad) {
  UIWorldArt* art = Card("Card", root(), {200, 200});
  // Set before the first frame, so the first capture already goes into a texture.
  art->cacheAsTexture = true;
  auto drawn = Drawn("Card");
  ASSERT_EQ(drawn.size(), 1u);
  const RenderTexture* picture = art->keptTexture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(drawn[0]->texture, picture->name());
  EXPECT_EQ(uiclip::Bounds(*drawn[0]), Rect(170, 430, 200, 100));
  EXPECT_EQ(picture->width(), 200);
  // The picture has the size of the fitted art, 200 x 100, not that of the square card.
  EXPECT_EQ(picture->height(), 100);
  // At 100 pixels a unit the wheel covers x 125 to 175 and y 25 to 75, centred at pixel (150, 50).
  // Pixel (20, 50) is therefore plain body.
  EXPECT_EQ(picture->GetPixel(20, 50), Color::red()) << "the body in its colour";
  EXPECT_EQ(picture->GetPixel(150, 50), Color::black()) << "the wheel over it";
  for (int i = 0; i < 5; ++i) headless.StepFrame();
  EXPECT_EQ(picture->version(), 1) << "drawn once";
  renderer->SetSharedMaterial(&blue);
  art->SetDirty();
  headless.StepFrame();
  // The texture is fetched from the card again after the redraw instead of going through the
  // earlier pointer.
  EXPECT_EQ(art->keptTexture()->GetPixel(20, 50), Color::blue());
  EXPECT_EQ(art->keptTexture()->version(), 2);
}

}  // namespace
