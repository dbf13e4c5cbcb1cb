// The shipped game scene frames the whole bike on both sides: riding
// forwards at the gameplay camera's screen x, riding backwards at the
// mirrored one, the bike's far end (a wheel's rim) stays inside the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneManager.h"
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

}  // namespace
