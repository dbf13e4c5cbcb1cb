/*
 * Places objects in an empty headless scene, steps a frame or raises an event, and compares the
 * resulting positions or camera rectangle with values worked out by hand. The follower and the box
 * mapping take effect on each frame step, while the camera rectangle is recomputed on enabling and
 * when the banner event is raised. The tables run against a single component, so each row also
 * shows that the result does not depend on the row before it.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraRectAdjuster.h"
#include "gameplay/camera/ConstrainedFollowTarget.h"
#include "gameplay/camera/SameXCoordinateAsOther.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {
namespace {

engine::Transform* At(const char* name, engine::Vector3 p) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(p);
  return go->transform();
}

TEST(SameXCoordinateAsOtherTest, FollowsTheOthersXAndItsHeightBeyondTheDeadZone) {
  engine::HeadlessEngine headless;
  engine::Transform* other = At("other", {0.0f, 4.0f, 0.0f});
  engine::Transform* self = At("self", {0.0f, 10.0f, 3.0f});
  auto* follower = self->gameObject()->AddComponent<SameXCoordinateAsOther>();
  follower->otherTransform = other;
  struct Case {
    const char* name;
    float otherY;
    float y;
  };
  // The other's rise o since the start; defaults: up 5, down 2, offsets 20 and -10.
  const Case cases[] = {
      {"not moved: o = 0 is at or below the lower bound", 4.0f, 8.0f},
      {"o = 3 sits in the dead zone", 7.0f, 10.0f},
      {"o = 5 starts following up", 9.0f, 10.0f},
      {"o = 8 follows by 3", 12.0f, 13.0f},
      {"o = 40 is held at the top offset", 44.0f, 30.0f},
      {"o = -20 is held at the bottom offset", -16.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    other->SetPosition({7.5f, c.otherY, 0.0f});
    headless.StepFrame();
    EXPECT_FLOAT_EQ(self->position().y, c.y);
    EXPECT_FLOAT_EQ(self->position().x, 7.5f);
    EXPECT_FLOAT_EQ(self->position().z, 3.0f);
  }
  EXPECT_FLOAT_EQ(follower->startY(), 10.0f);
  EXPECT_FLOAT_EQ(follower->targetStartY(), 4.0f);
  // The other's start height minus the follower's: 4 - 10 = -6.
  EXPECT_FLOAT_EQ(follower->startYOffset(), -6.0f);
}

engine::BoxCollider2D* Box(const char* name, engine::Vector2 centre, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition({centre.x, centre.y, 0.0f});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  return box;
}

TEST(ConstrainedFollowTargetTest, MapsThePointInOneBoxToTheSamePlaceInTheOther) {
  engine::HeadlessEngine headless;
  auto* follow = engine::GameObject::Create("constraint")->AddComponent<ConstrainedFollowTarget>();
  // A box reaches half its size to each side of its centre, so the big one spans x 0 to 100 and y
  // 0 to 20, the small one x -2 to 2 and y -1 to 1.
  follow->followTargetConstraint = Box("big", {50.0f, 10.0f}, {100.0f, 20.0f});
  follow->selfConstraint = Box("small", {0.0f, 0.0f}, {4.0f, 2.0f});
  follow->retarget = At("retarget", {9.0f, 9.0f, 9.0f});
  engine::Transform* bike = At("bike", {25.0f, 15.0f, 0.0f});
  headless.StepFrame();
  EXPECT_EQ(follow->retarget->position(), engine::Vector3(9.0f, 9.0f, 9.0f)) << "no follow target: stays";
  follow->followTarget = bike;
  struct Case {
    engine::Vector3 bikeAt;
    engine::Vector3 expected;
  };
  // The point (25, 15) lies at 0.25 and 0.75 of the big box, giving -2 + 0.25 * 4 = -1 and -1 +
  // 0.75 * 2 = 0.5. In the last row 250 and -5 lie outside and are held at the right and lower
  // edges.
  const Case cases[] = {{{25.0f, 15.0f, 0.0f}, {-1.0f, 0.5f, 0.0f}},
                        {{0.0f, 0.0f, 0.0f}, {-2.0f, -1.0f, 0.0f}},
                        {{250.0f, -5.0f, 0.0f}, {2.0f, -1.0f, 0.0f}}};
  for (const Case& c : cases) {
    bike->SetPosition(c.bikeAt);
    headless.StepFrame();
    EXPECT_EQ(follow->retarget->position(), c.expected);
  }
}

class Banners : public IBannerManager {
 public:
  float bottom = 0.0f, top = 0.0f;
  float bottomOffset() const override { return bottom; }
  float topOffset() const override { return top; }
};

TEST(CameraRectAdjusterTest, LeavesRoomForBannersBeyondTheSafetyPixels) {
  engine::HeadlessEngine headless;
  engine::Screen::SetResolution(540, 960, false);
  Banners banners;
  ScopedPort<IBannerManager> port(&banners);
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  auto* camera = go->AddComponent<engine::Camera>();
  // Deactivated before the adjuster is added, so that its camera and the first row's banner sizes
  // are set by the time it is enabled.
  go->SetActive(false);
  go->AddComponent<CameraRectAdjuster>()->mainCamera = camera;
  struct Case {
    const char* name;
    float bottom, top;
    float y, height;
  };
  const Case cases[] = {
      {"none", 0.0f, 0.0f, 0.0f, 1.0f},
      {"3 pixels or less", 3.0f, 2.0f, 0.0f, 1.0f},
      {"a bottom banner", 99.0f, 0.0f, 96.0f / 960.0f, 1.0f - 96.0f / 960.0f},
      {"both", 51.0f, 27.0f, 48.0f / 960.0f, 1.0f - 48.0f / 960.0f - 24.0f / 960.0f},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    banners.bottom = c.bottom;
    banners.top = c.top;
    if (first) {
      go->SetActive(true);  // computed when enabled
      first = false;
    } else {
      BannerEvents::OnBannerChanged.Raise();
    }
    EXPECT_FLOAT_EQ(camera->rect().y, c.y);
    EXPECT_FLOAT_EQ(camera->rect().height, c.height);
    EXPECT_FLOAT_EQ(camera->rect().width, 1.0f);
  }
  engine::Object::DestroyImmediate(go);
  // The event is static, so a listener left behind by the destroyed adjuster would still be called
  // on the next raise.
  EXPECT_EQ(BannerEvents::OnBannerChanged.ListenerCount(), 0u);
}

}  // namespace
}  // namespace flipride
