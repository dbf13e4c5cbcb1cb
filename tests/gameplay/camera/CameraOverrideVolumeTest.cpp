/*
 * Checks how a trigger volume takes over the camera: enter and exit merely record a request, and a
 * later frame applies it once a cooldown of one second since the last change is over. Applying it
 * moves the zone camera's priority between 1000 and -1, and the camera brain picks the live camera
 * and blend from that on a following frame. The trigger handlers are called directly, so timing
 * depends on the stepped frames alone. A spawn is the exception, as it takes effect without a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "gameplay/camera/CameraOverrideVolume.h"
#include "gameplay/camera/CameraRigFixture.h"

namespace camtest {
namespace {

class CameraOverrideVolumeTest : public ::testing::Test, public CameraRigFixture {
 protected:
  CameraOverrideVolumeTest() {
    rig->Initialize();
    menuCam->SetPriority(0);
    zoneCam = Vcam("Zone Camera", 5);
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    // Configured before creation, as a scene file would.
    zone->SetActive(false);
    volume = zone->AddComponent<flipride::CameraOverrideVolume>();
    volume->targetVirtualCamera = zoneCam;
    volume->runState = &run.state;
    volume->blendInDuration = 0.5f;
    volume->blendStyleIn = engine::CameraBlendStyle::Linear;
    // Differs from the in-blend's 0.5 s so that a test can tell which of the two was installed.
    volume->blendOutDuration = 2.0f;
    zone->SetActive(true);
    // Layer 3 counts as the trigger layer and layer 0 does not.
    bikeCollider = MakeCollider("BikeFrame", 3);
    otherCollider = MakeCollider("Pickup", 0);
    // Uses up the first 1/8 s of the cooldown that begins when the volume is created, so each test
    // starts at that time.
    headless.StepFrame();
  }

  engine::Collider2D* MakeCollider(const std::string& name, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    return go->AddComponent<engine::BoxCollider2D>();
  }

  void Enter() { volume->OnTriggerEnter2D(*bikeCollider); }
  void Exit() { volume->OnTriggerExit2D(*bikeCollider); }
  // Frames of 1/8 s.
  void Wait(int frames) { headless.StepFrames(frames); }

  engine::VirtualCamera* zoneCam = nullptr;
  flipride::CameraOverrideVolume* volume = nullptr;
  engine::Collider2D* bikeCollider = nullptr;
  engine::Collider2D* otherCollider = nullptr;
};

TEST_F(CameraOverrideVolumeTest, CreationLowersTheCameraAndTheFirstEntryWaitsOutTheCooldown) {
  EXPECT_FALSE(volume->isActive());
  EXPECT_EQ(zoneCam->Priority(), -1);
  Enter();  // 1/8 s after creation
  EXPECT_TRUE(volume->activationRequested());
  // 1 + 6 = 7 frames make 7/8 s; the eighth frame reaches 1 s and applies the request made
  // earlier.
  Wait(6);  // 7/8 s: still cooling down
  EXPECT_FALSE(volume->isActive());
  Wait(1);  // 1 s
  EXPECT_TRUE(volume->isActive());
  EXPECT_EQ(zoneCam->Priority(), 1000);
  // The priority has already changed, but the brain needs one more frame to make the camera live
  // and start the blend.
  headless.StepFrame();
  EXPECT_EQ(Live(), "Zone Camera");
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->CurrentBlend()->definition.time, 0.5f) << "the volume's in-blend";
  EXPECT_EQ(brain->CurrentBlend()->definition.style, engine::CameraBlendStyle::Linear);
}

TEST_F(CameraOverrideVolumeTest, OnlyTheTriggerLayerCounts) {
  volume->OnTriggerEnter2D(*otherCollider);
  EXPECT_FALSE(volume->activationRequested());
  Wait(10);
  EXPECT_FALSE(volume->isActive());
}

TEST_F(CameraOverrideVolumeTest, WithinTheCooldownTheLastRequestWins) {
  struct Case {
    const char* name;
    std::string requests;  // e = enter, x = exit, each 1/8 s apart, right after a change to active
    bool activeAfter;
  };
  const Case cases[] = {
      {"leave", "x", false},
      {"leave and come back", "xe", true},
      {"leave, come back, leave", "xex", false},
      {"come back twice, then leave", "eex", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings each row back to inactive: 10 frames are 1.25 s, longer than the cooldown, which also
    // lets the next entry apply on the following frame.
    Exit();
    Wait(10);
    ASSERT_FALSE(volume->isActive());
    Enter();
    Wait(1);  // long past the cooldown: active on the next frame
    ASSERT_TRUE(volume->isActive());
    for (char r : c.requests) {
      if (r == 'e') Enter();
      if (r == 'x') Exit();
      Wait(1);
    }
    // The longest row takes 3 frames, or 3/8 s since activation, so no request has been applied
    // yet. The 8 frames after it end the cooldown even for the shortest row, at 9/8 s.
    EXPECT_TRUE(volume->isActive()) << "nothing changes inside the cooldown";
    Wait(8);
    EXPECT_EQ(volume->isActive(), c.activeAfter);
    EXPECT_EQ(zoneCam->Priority(), c.activeAfter ? 1000 : -1);
    EXPECT_FALSE(volume->activationRequested() && volume->deactivationRequested());
  }
}

TEST_F(CameraOverrideVolumeTest, ASeparateOutBlendIsInstalledWhenLeaving) {
  volume->useSeparateBlendOut = true;
  volume->blendStyleOut = engine::CameraBlendStyle::EaseOut;
  Enter();
  Wait(8);
  ASSERT_TRUE(volume->isActive());
  // Lets the cooldown since activation run out, so that the exit applies on the next frame.
  Wait(8);
  Exit();
  Wait(8);
  ASSERT_FALSE(volume->isActive());
  headless.StepFrame();
  EXPECT_EQ(Live(), "Gameplay Camera");
  // The volume left the zone camera 8 frames, or 1 s, ago. A 2 s blend is still running then,
  // while the 0.5 s in-blend would have ended.
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->CurrentBlend()->definition.time, 2.0f);
  EXPECT_EQ(brain->CurrentBlend()->definition.style, engine::CameraBlendStyle::EaseOut);
}

TEST_F(CameraOverrideVolumeTest, ASpawnWithdrawsRequestsAndLeavesTheVolume) {
  Enter();
  Wait(8);
  ASSERT_TRUE(volume->isActive());
  Wait(8);
  Enter();
  SpawnBike({0.0f, 0.0f, 0.0f});
  // No frame is stepped after the spawn: the volume leaves at once and drops the renewed entry,
  // which would otherwise remain pending.
  EXPECT_FALSE(volume->isActive());
  EXPECT_FALSE(volume->activationRequested());
  EXPECT_EQ(zoneCam->Priority(), -1);
}

TEST_F(CameraOverrideVolumeTest, WithoutATargetCameraRequestsStayPending) {
  volume->targetVirtualCamera = nullptr;
  Enter();
  // 16 frames are 2 s, well past the cooldown, so it is the missing camera that holds the request
  // back. It is kept and applied on the first frame after a camera is set.
  Wait(16);
  EXPECT_FALSE(volume->isActive());
  EXPECT_TRUE(volume->activationRequested());
  volume->targetVirtualCamera = zoneCam;
  headless.StepFrame();
  EXPECT_TRUE(volume->isActive());
}

}  // namespace
}  // namespace camtest
