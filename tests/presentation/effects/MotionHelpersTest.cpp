/*
 * Checks small motion and screen helpers on a UI fixture that brings a headless engine and a root
 * for rects. The tests build an object, set its fields, step frames and compare positions, sizes,
 * colours or velocities with numbers worked out by hand. Components that act on activation or on
 * their first frame need their fields set before that moment. Several tests rely on the fixture's
 * 540 x 960 screen or set a resolution themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITestUtil.h"
#include "presentation/effects/MotionHelpers.h"
#include "presentation/effects/TextFloater.h"
#include "presentation/ui/ScreenInfo.h"
#include "presentation/ui/SplashScreenFade.h"

namespace {

using namespace flipride;
using engine::Vector2;
using engine::Vector3;

class MotionHelpersTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(MotionHelpersTest, AnOscillationGoesOutToTheMaximumsInOneSecondAndBackInTheNext) {
  engine::GameObject* go = engine::GameObject::Create("Swing");
  // Starts away from the origin, so the test shows that the swing is added to the start position.
  // After 0.25 s it is 1 + 2 * 0.25 = 1.5, and at 1 s it peaks at 1 + 2 = 3.
  go->transform()->SetLocalPosition({1, 1, 0});
  auto* swing = go->AddComponent<SimpleOscillate>();
  swing->x = {0.0f, 2.0f};
  headless.SetFrameDelta(0.25);
  std::vector<float> xs;
  for (int i = 0; i < 9; ++i) {
    headless.StepFrame();
    xs.push_back(go->transform()->localPosition().x);
  }
  // Frames k = 1, 2, ... see game time 0.25 k: out to +2 at 1 s, back at 2 s.
  const std::vector<float> expected{1.5f, 2, 2.5f, 3, 2.5f, 2, 1.5f, 1, 1.5f};
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1);
}

TEST_F(MotionHelpersTest, ARandomPushHasARandomSideButAlwaysGoesUp) {
  int left = 0, right = 0;
  // Each round needs a new body, as one object shows only one random choice. If both sides are
  // equally likely, 5 or fewer out of 40 on either side happens about once in a million runs.
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Debris");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Without gravity the velocity comes from the push alone, and the equal bounds below fix its
    // strength, so the side is what remains random.
    body->SetGravityScale(0);
    auto* push = go->AddComponent<RandomForce2D>();
    push->rb = body;
    push->randomForce = {5, 5};
    push->randomTorque = {1, 1};
    headless.StepFrame();
    const Vector2 v = body->velocity();
    EXPECT_GT(v.y, 0.0f);
    (v.x < 0 ? left : right)++;
    engine::Object::Destroy(go);
  }
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
}

TEST_F(MotionHelpersTest, ARenderTextureIsMadeOnceAtTheScreensSizeAndShowsTheCamerasPicture) {
  auto* image = Centered("Raw", root(), {10, 10})->gameObject()->AddComponent<engine::RawImage>();
  // Starts fully transparent; the creator has to turn the image white, or the picture would stay
  // invisible.
  image->SetColor(engine::Color(0, 0, 0, 0));
  engine::GameObject* socket = engine::GameObject::Create("Socket");
  socket->transform()->SetParent(image->transform());
  engine::GameObject* camGo = engine::GameObject::Create("PreviewCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(engine::Color::blue());
  auto* creator = engine::GameObject::Create("Creator")->AddComponent<RenderTextureCreator>();
  creator->rawImage = image;
  creator->socket = socket->transform();
  creator->camera = camera;
  headless.StepFrame();
  ASSERT_TRUE(creator->texture);
  EXPECT_EQ(creator->texture->width(), 540);
  EXPECT_EQ(creator->texture->height(), 960);
  // The creator takes the socket out of the image's hierarchy and scales it up by 1000.
  EXPECT_EQ(socket->transform()->parent(), nullptr);
  EXPECT_EQ(socket->transform()->localScale(), Vector3(1000, 1000, 1000));
  EXPECT_EQ(image->color(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(camera->targetTexture(), creator->texture);
  EXPECT_EQ(image->texture(), creator->texture);
  // The camera got its target during the first frame, so its picture is read after one more. Pixel
  // (270, 480) is the middle of the 540 x 960 texture.
  headless.StepFrame();
  EXPECT_EQ(creator->texture->GetPixel(270, 480), engine::Color::blue()) << "the camera draws into the texture";
  const auto shown = engine::RenderSystem::nullBackend().FindBySource("Raw");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->texture, creator->texture->name());
  // Doubling the screen must not lead to a new texture: the width stays 540.
  engine::Screen::SetResolution(1080, 1920, false);
  headless.StepFrame();
  EXPECT_EQ(creator->texture->width(), 540);
  // The socket has no parent any more, so it goes away only because the creator destroys it along
  // with itself.
  engine::Object::DestroyImmediate(creator->gameObject());
  headless.StepFrame();
  EXPECT_EQ(engine::GameObject::Find("Socket"), nullptr);
  EXPECT_EQ(camera->targetTexture(), nullptr) << "the camera draws to the screen again";
}

TEST_F(MotionHelpersTest, AnAspectTriggerAppliesOnlyTheTweaksOfTheScreensClass) {
  engine::Screen::SetResolution(1080, 1920, false);
  engine::RectTransform* target = Centered("Target", root(), {100, 100});
  engine::GameObject* go = engine::GameObject::Create("Trigger");
  // Kept inactive while the adjustments are filled in, because the trigger picks and applies them
  // on activation.
  go->SetActive(false);
  auto* trigger = go->AddComponent<AspectRatioTrigger>();
  trigger->target = target;
  Adjustment tall{AspectRatioType::Port_9x19_5, {}};
  Tweak wider;
  wider.type = AspectRatioFixType::Width;
  // Belongs to the 9:19.5 class. Applied by mistake, it would change the target's width from 100
  // to 300, which the size check below would catch.
  wider.width = 300;
  tall.tweaks.push_back(wider);
  Adjustment phone{AspectRatioType::Port_9x16, {}};
  Tweak event;
  event.type = AspectRatioFixType::Event;
  phone.tweaks.push_back(event);
  Tweak scale;
  scale.type = AspectRatioFixType::Scale;
  scale.scale = {2, 2, 1};
  phone.tweaks.push_back(scale);
  trigger->adjustments = {tall, phone};
  int raised = 0;
  // Connects to the trigger's own copy of the tweak; the assignment above copied the local ones.
  trigger->adjustments[1].tweaks[0].tweakEvent.Connect([&] { ++raised; });
  go->SetActive(true);
  // 1080 x 1920 reduces to 9:16, so the event and the scale apply and the width does not.
  EXPECT_EQ(trigger->aspectRatio, AspectRatioType::Port_9x16);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(target->sizeDelta(), Vector2(100, 100));
  EXPECT_EQ(target->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(MotionHelpersTest, TheSplashFadesOutOnceAndAHiderTakesItAwayALaterScene) {
  auto* logo = Centered("Logo", root(), {100, 100})->gameObject()->AddComponent<engine::Image>();
  auto* splash = logo->gameObject()->AddComponent<SplashScreenFade>();
  splash->logo = logo;
  // Keeps the object after the fade, merely inactive, so that it can be inspected and switched on
  // again for the second half.
  splash->destroyWhenDone = false;
  ASSERT_EQ(SplashScreenFade::Instance(), splash);
  SplashScreenFade::FadeOutScreen();
  // The fade lasts about 1 s: alpha is near 0.5 halfway, and at 1.1 s the splash is done and
  // switched off.
  headless.StepSeconds(0.5);
  EXPECT_NEAR(logo->color().a, 0.5f, 0.05f);
  headless.StepSeconds(0.6);
  EXPECT_TRUE(splash->didFadeOut);
  EXPECT_FALSE(splash->gameObject()->activeSelf());

  splash->gameObject()->SetActive(true);
  engine::GameObject::Create("Hider")->AddComponent<HideSplashScreenOnSceneLoaded>();
  // The hider waits about 1 s before it acts: the splash is still there at 0.9 s and gone at 1.1
  // s.
  headless.StepSeconds(0.9);
  EXPECT_TRUE(splash->gameObject()->activeSelf());
  headless.StepSeconds(0.2);
  EXPECT_FALSE(splash->gameObject()->activeSelf());
}

TEST_F(MotionHelpersTest, AFloaterFollowingAPointStaysInsideItsParent) {
  engine::GameObject* camGo = engine::GameObject::Create("Camera");
  camGo->transform()->SetPosition({0, 0, -10});
  // The floater follows a world position, and a camera is needed to turn that into a place on the
  // screen.
  camGo->AddComponent<engine::Camera>();
  engine::RectTransform* area = Centered("Area", root(), {540, 960});
  engine::RectTransform* rect = Centered("Floater", area->transform(), {100, 40});
  auto* floater = rect->gameObject()->AddComponent<TextFloaterWorldPos>();
  floater->Initialize("");
  floater->SetStartPos({100, 0, 0});  // far to the right of the view
  headless.StepFrame();
  // The area reaches 540 / 2 = 270 to the right of its middle and the floater is 100 / 2 = 50 wide
  // on each side, so its centre stops at 220.
  EXPECT_FLOAT_EQ(rect->transform()->localPosition().x, 270 - 50);
  // Without the limit the floater goes to the point's real place, far beyond the area's edge.
  floater->stayOnScreen = false;
  headless.StepFrame();
  EXPECT_GT(rect->transform()->localPosition().x, 1000);
}

}  // namespace
