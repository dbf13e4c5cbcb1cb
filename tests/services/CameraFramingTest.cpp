// The shipped game's camera: the scene frames the whole bike on both sides
// (riding forwards at the gameplay camera's screen x, riding backwards at
// the mirrored one, the bike's far end, a wheel's rim, stays inside the
// view), and after a crash the camera stays where the bike died until a
// revive pans it straight back to the respawn point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/player/Player.h"
#include "services/ShippedGame.h"
#include "support/TempDataFolder.h"

namespace {

TEST(CameraFramingTest, TheWholeBikeStaysInViewRidingForwardsAndBackwards) {
  testsupport::TempDataFolder folder{"camframing"};
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  ASSERT_TRUE(game.engine().StepUntil(
      [] { return !engine::FindObjectsOfType<flipride::Player>().empty() && engine::SceneManager::IsLoaded("MainGame"); },
      60 * 60));
  const auto rigs = engine::FindObjectsOfType<flipride::CameraRig>();
  ASSERT_EQ(rigs.size(), 1u);
  const flipride::CameraRig& rig = *rigs[0];
  ASSERT_NE(rig.DefaultCam(), nullptr);
  ASSERT_TRUE(rig.flipScreenXWhenMovingBackward);

  // Half the bike's length: from its frame to the farthest wheel rim.
  const flipride::Player* bike = engine::FindObjectsOfType<flipride::Player>()[0];
  const float frameX = bike->transform()->position().x;
  float reach = 0.0f;
  for (const auto& wheel : bike->wheelsRb) {
    ASSERT_TRUE(wheel);
    const auto* rim = wheel->GetComponent<engine::CircleCollider2D>();
    reach = std::max(reach, std::abs(wheel->transform()->position().x - frameX) + (rim ? rim->radius() : 0.0f));
  }
  ASSERT_GT(reach, 0.5f);

  const float width = 2.0f * rig.DefaultCam()->orthographicSize * 540.0f / 960.0f;
  struct Case {
    const char* name;
    float screenX;
  };
  for (const Case& c : {Case{"forwards", rig.ScreenXMovingRight()}, Case{"backwards", rig.ScreenXMovingLeft()}}) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(c.screenX * width, reach) << "the bike leaves the left edge";
    EXPECT_GT((1.0f - c.screenX) * width, reach) << "the bike leaves the right edge";
  }
}

TEST(CameraFramingTest, AfterACrashTheCameraStaysThenPansStraightBackToTheRespawn) {
  testsupport::TempDataFolder folder{"camcrash"};
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  flipride::RunState* run = game.runState();
  bool dead = false;
  bool respawned = false;
  run->playerDied.AddListener(ZK::Callback<>::Bind(&dead, [&] { dead = true; }));
  run->playerSpawned.AddListener(
      ZK::Callback<flipride::Player*>::Bind(&respawned, [&](flipride::Player*) { respawned = dead; }));
  game.Start();
  ASSERT_TRUE(game.engine().StepUntil([&] { return dead; }, 60 * 600)) << "no crash";
  const auto rigs = engine::FindObjectsOfType<flipride::CameraRig>();
  ASSERT_EQ(rigs.size(), 1u);
  const engine::Transform* target = rigs[0]->camTarget.Get();
  ASSERT_NE(target, nullptr);
  const engine::Vector3 died = target->position();
  // The camera target's x from the crash to the revived bike: first still,
  // then one way only, ending where the new bike starts.
  std::vector<float> xs{died.x};
  ASSERT_TRUE(game.engine().StepUntil(
      [&] {
        xs.push_back(target->position().x);
        return respawned || !run->IsInRun();
      },
      60 * 60));
  ASSERT_TRUE(respawned) << "the autoplay revive did not come";
  xs.pop_back();  // the frame of the spawn follows the new bike
  const float back = xs.back();
  ASSERT_NE(back, died.x) << "no pan back to the respawn";
  const float way = back < died.x ? -1.0f : 1.0f;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    EXPECT_GE((xs[i] - xs[i - 1]) * way, -1e-4f) << "the camera turned at frame " << i << " after the crash";
  }
  EXPECT_EQ(xs[1], died.x) << "the camera moved on after the crash before the revive";
}

}  // namespace
