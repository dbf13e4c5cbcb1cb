/*
 * Checks that ShowInWorldArt gives each UI card its own coloured copy of a world object and lets
 * the copy go at the right time. The constructor builds a vehicle with one circle, whose colour
 * slot is filled by a red or a blue material. A stepped frame lets the cards draw, and the colours
 * are then read back from each card's kept texture.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/ShapeSpriteRenderer.h"
#include "engine/ui/UITestUtil.h"
#include "engine/ui/UIWorldArt.h"
#include "presentation/ui/WorldArtCopy.h"

namespace {

using namespace engine;

// A vehicle template seen by the main camera, shown in two cards in two
// colours.
class WorldArtCopyTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  WorldArtCopyTest() {
    SpriteShape body;
    body.kind = SpriteShapeKind::Circle;
    body.slot = "_ColorPrimary";
    sprite.shapes = {body};
    // The slot name has to match the one the circle names above, because that is how the
    // material's colour reaches the shape.
    red.SetColor("_ColorPrimary", Color::red());
    blue.SetColor("_ColorPrimary", Color::blue());
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    vehicle = GameObject::Create("Vehicle");
    GameObject* part = GameObject::Create("Body");
    part->transform()->SetParent(vehicle->transform(), false);
    part->AddComponent<ShapeSpriteRenderer>()->sprite = &sprite;
  }
  UIWorldArt* Card(const char* name, Vector2 at) {
    return Centered(name, root(), {100, 100}, at)->gameObject()->AddComponent<UIWorldArt>();
  }

  ShapeSprite sprite{"Body"};
  Material red{"Red"}, blue{"Blue"};
  GameObject* vehicle = nullptr;
};

TEST_F(WorldArtCopyTest, EachCardShowsItsOwnAsleepCopyInItsColourAndTakesItAlong) {
  UIWorldArt* first = Card("First", {-100, 0});
  UIWorldArt* second = Card("Second", {100, 0});
  GameObject* redCopy = flipride::ShowInWorldArt(*first, *vehicle, &red);
  GameObject* blueCopy = flipride::ShowInWorldArt(*second, *vehicle, &blue);
  headless.StepFrame();
  EXPECT_FALSE(redCopy->activeInHierarchy()) << "no world camera draws the copies";
  // The template is the single world drawing named Body; awake copies would add to this count.
  EXPECT_EQ(RenderSystem::nullBackend().FindBySource("Body").size(), 1u) << "only the template in the world";
  ASSERT_NE(first->keptTexture(), nullptr);
  // Pixel 50, 50 is the middle of a card of 100 by 100, where the circle covers it.
  EXPECT_EQ(first->keptTexture()->GetPixel(50, 50), Color::red());
  EXPECT_EQ(second->keptTexture()->GetPixel(50, 50), Color::blue());

  // These handles turn empty once their object is destroyed, which the plain pointers could not
  // show.
  const Ref<GameObject> redHandle = redCopy, blueHandle = blueCopy;
  flipride::ShowInWorldArt(*first, *vehicle, &blue);
  Object::Destroy(second->gameObject());
  headless.StepFrame();
  EXPECT_FALSE(redHandle) << "a new picture lets the old copy go";
  EXPECT_FALSE(blueHandle) << "a card takes its copy along";
  EXPECT_EQ(first->keptTexture()->GetPixel(50, 50), Color::blue());
}

}  // namespace
