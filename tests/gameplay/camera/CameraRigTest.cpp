/*
 * Steps a headless engine frame by frame and checks what the camera rig does to the follow target,
 * the framing and the priorities of the virtual cameras. The fixture builds the rig but leaves it
 * uninitialised, so each test first sets the fields it needs and then calls Initialize. After that
 * a test moves the bike, raises run or scene events, or calls the rig directly, and steps frames
 * before it reads positions and the live camera. The blend override belongs to the CameraBrain
 * class, not to one brain, so its state is shared by all the cases within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "gameplay/camera/CameraRigFixture.h"
#include "gameplay/camera/LockCameraY.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"

namespace camtest {
namespace {

using flipride::DeathReason;
using flipride::EndState;
using flipride::RunMode;

// GoogleTest constructs a new object for each test, so bike, run state and priorities never carry
// over from one test to the next.
class CameraRigTest : public ::testing::Test, public CameraRigFixture {};

TEST_F(CameraRigTest, InitialisationReadsTheFramingAndTheMenuCamera) {
  rig->Initialize();
  EXPECT_FLOAT_EQ(rig->ScreenXMovingRight(), 0.3f);
  // A plain mirror of 0.3 would be 0.7; the expected position lies 0.2 beyond that.
  EXPECT_FLOAT_EQ(rig->ScreenXMovingLeft(), 0.9f) << "1 - 0.3 + 0.2";
  EXPECT_EQ(rig->MenuCamStartPrio(), 20);
  // The transition value counts down with backward travel: 3 is fully forwards, 0 fully mirrored.
  EXPECT_FLOAT_EQ(rig->ScreenXTransitionValue(), 3.0f);
  EXPECT_EQ(rig->Transposer(), framing);
}

TEST_F(CameraRigTest, RidingBackwardsShiftsTheFramingTowardsTheMirroredSide) {
  rig->Initialize();
  // Puts the menu camera below the gameplay camera's 10. The viewport check in the loop needs the
  // main camera to follow the gameplay framing.
  menuCam->SetPriority(0);
  SpawnBike({0.0f, 1.0f, 0.0f});
  headless.StepFrame();
  // The steps build on each other. With v as the transition value, the screen x is 0.9 - 0.6 * v /
  // 3, so 1.5 back leaves v = 1.5 and gives 0.6. The value is clamped at both ends: the 2 extra
  // units back are not remembered, and 1.5 forwards from there gives 0.6 at once.
  struct Step {
    const char* name;
    float dx;
    float screenX;
  };
  // Forward 0.3, mirrored 0.9; 3 units of backward travel complete the shift.
  const Step steps[] = {
      {"forwards stays forward", 4.0f, 0.3f},
      {"1.5 back: halfway", -1.5f, 0.6f},
      {"0.75 more back", -0.75f, 0.75f},
      {"3 back in total: mirrored", -0.75f, 0.9f},
      {"further back stays mirrored", -2.0f, 0.9f},
      {"1.5 forwards: halfway again", 1.5f, 0.6f},
      {"forwards past the distance", 5.0f, 0.3f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    MoveBike(s.dx);
    headless.StepFrame();
    EXPECT_NEAR(framing->screenX, s.screenX, 1e-5f);
    const engine::Vector3 bikeAt = bike->transform()->position();
    EXPECT_EQ(target->position(), engine::Vector3(bikeAt.x, bikeAt.y, 0.0f));
    // The rendered view has to agree within the same frame, so a shift that only reached the
    // framing field would fail here.
    EXPECT_NEAR(Seen(bikeAt).x, s.screenX, 1e-4f) << "the main camera shows the bike there";
  }
}

TEST_F(CameraRigTest, WithoutTheFlipTheFramingNeverMoves) {
  rig->flipScreenXWhenMovingBackward = false;
  rig->Initialize();
  SpawnBike({0.0f, 1.0f, 0.0f});
  // Five units back is more than the 3 that complete the shift, so with the flip on this move
  // would end fully mirrored.
  MoveBike(-5.0f);
  headless.StepFrame();
  EXPECT_FLOAT_EQ(framing->screenX, 0.3f);
  EXPECT_FLOAT_EQ(target->position().x, -5.0f);
}

TEST_F(CameraRigTest, ANewBikeAwayFromTheLastOneIsNotRidingBackwards) {
  rig->Initialize();
  SpawnBike({40.0f, 1.0f, 0.0f});
  headless.StepFrame();
  run.state.playerDied.Raise();
  // The second bike appears 40 units behind the first. Measured against the old position that
  // would be a full backward shift; the travel has to be counted from the new bike's own start.
  SpawnBike({0.0f, 1.0f, 0.0f});
  headless.StepFrame();
  EXPECT_FLOAT_EQ(framing->screenX, 0.3f);
  EXPECT_FLOAT_EQ(rig->ScreenXTransitionValue(), 3.0f);
}

TEST_F(CameraRigTest, DeathLeavesTheTargetWhereTheBikeDiedAndResetsTheShift) {
  rig->Initialize();
  SpawnBike({5.0f, 1.0f, 0.0f});
  MoveBike(-1.5f);
  headless.StepFrame();
  // 3 - 1.5 = 1.5, a half-done shift, so that the reset to 3 after the death is visible.
  ASSERT_FLOAT_EQ(rig->ScreenXTransitionValue(), 1.5f);
  run.state.playerDied.Raise();
  EXPECT_TRUE(rig->PlayerIsDead());
  EXPECT_EQ(rig->FollowBody(), nullptr);
  EXPECT_FLOAT_EQ(rig->ScreenXTransitionValue(), 3.0f);
  MoveBike(8.0f, -2.0f);  // the wreck rolls on
  headless.StepFrames(3);
  // The target keeps x = 5 - 1.5 = 3.5, while the wreck is already at (11.5, -1).
  EXPECT_EQ(target->position(), engine::Vector3(3.5f, 1.0f, 0.0f));
}

// A crash freezes the bike where the camera stays; a finished level leaves
// the bike riding on, and the camera keeps it in view.
TEST_F(CameraRigTest, AtALevelsFinishTheCameraKeepsFollowingTheBikeAsItRidesOn) {
  rig->Initialize();
  SpawnBike({5.0f, 1.0f, 0.0f});
  headless.StepFrame();
  // The end state must be set before the event is raised, because the rig decides during the event
  // whether this counts as a death.
  run.end.endState = flipride::EndState::Victory;
  run.state.playerDied.Raise();
  EXPECT_FALSE(rig->PlayerIsDead());
  MoveBike(8.0f, -2.0f);
  headless.StepFrames(3);
  EXPECT_EQ(target->position(), engine::Vector3(13.0f, -1.0f, 0.0f));
}

// A revive through RunState: the pan runs over respawnPanTime of scaled time
// and the new bike is spawned by the respawn event that follows it.
TEST_F(CameraRigTest, ARevivePansLinearlyOverScaledTimeAndTheBikeSpawnsAfterThePan) {
  // Two seconds at 1/16 s of scaled time a frame make the 32 frames counted below.
  rig->respawnPanTime = 2.0f;
  rig->Initialize();
  auto* host = engine::GameObject::Create("GameManager")->AddComponent<RigSceneHost>();
  host->rig = rig;
  run.state.Initialize(host);
  runtest::Journal journal;
  auto mode = run.Mode("Endless", &journal);
  mode->offerRevive = true;
  run.state.SetNewMode(mode);
  run.state.StartRun();
  SpawnBike({30.0f, 5.0f, 0.0f});
  MoveBike(-1.0f);
  headless.StepFrame();
  run.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  // Stops the test if no revive was offered, since the callback is invoked further down.
  ASSERT_TRUE(mode->revive);

  std::vector<int> spawnedAtFrame;
  int frame = 0;
  // Spawns the new bike when the respawn event comes and notes the frame counter, which tells in
  // which step the event was raised. The captured locals are valid only while this test body runs.
  run.state.runRespawnPlayer.AddListener(ZK::Callback<engine::Vector3>::Bind(this, [&](engine::Vector3 at) {
    spawnedAtFrame.push_back(frame);
    SpawnBike(at);
  }));
  engine::Time::SetTimeScale(0.5f);  // 1/16 s of scaled time a frame: the pan takes 32 frames
  headless.StepFrame();
  const engine::Vector3 start = target->position();
  // One unit right of and above the chunk start (10, 2) that the scene host reports.
  const engine::Vector3 respawn{11.0f, 3.0f, 0.0f};
  mode->revive();
  EXPECT_TRUE(rig->IsPanning());
  EXPECT_TRUE(run.state.IsRunning()) << "running again before the pan ends";
  for (frame = 1; frame <= 31; ++frame) {
    headless.StepFrame();
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The pan is one frame ahead of the counter: the first step is expected at 2/32 and the 31st
    // at 32/32. At frame 15 the fraction is 1/2, so the target is halfway between (29, 5) and (11,
    // 3), at (20, 4).
    const float l = static_cast<float>(frame + 1) / 32.0f;
    const engine::Vector3 expected = start + (respawn - start) * l;
    EXPECT_NEAR(target->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(target->position().y, expected.y, 1e-4f);
    ASSERT_TRUE(spawnedAtFrame.empty());
  }
  EXPECT_EQ(target->position(), respawn);
  frame = 32;
  headless.StepFrame();
  EXPECT_EQ(spawnedAtFrame, std::vector<int>{32}) << "the frame that begins with the pan complete";
  EXPECT_FALSE(rig->IsPanning());
  EXPECT_FALSE(rig->PlayerIsDead());
  EXPECT_FLOAT_EQ(rig->ScreenXTransitionValue(), 3.0f);
  headless.StepFrame();
  EXPECT_FLOAT_EQ(framing->screenX, 0.3f) << "the respawned bike is framed riding forwards";
  EXPECT_EQ(target->position(), respawn);
}

TEST_F(CameraRigTest, ANewPanReplacesTheOldOneWhoseCallbackNeverComes) {
  rig->respawnPanTime = 1.0f;
  rig->Initialize();
  int first = 0, second = 0;
  rig->MoveToRespawnPos({8.0f, 0.0f, 0.0f}, [&first] { ++first; });
  headless.StepFrames(3);
  rig->MoveToRespawnPos({-8.0f, 0.0f, 0.0f}, [&second] { ++second; });
  // Twenty frames are 2.5 s, long enough for either one-second pan to finish, so a first callback
  // that was merely late would be caught too.
  headless.StepFrames(20);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(target->position().x, -8.0f);
}

TEST_F(CameraRigTest, TheGameSceneHandsTheViewToTheGameplayCameraWithABlendOrACut) {
  struct Case {
    const char* name;
    RunMode mode;
    bool tutorial;
    bool blends;
  };
  class Tutorials : public flipride::ITutorialService {
   public:
    bool active = false;
    bool IsFirstRunTutorialActive() const override { return active; }
  } tutorials;
  // Declared after the service it points to, so it is destroyed before it.
  flipride::ScopedPort<flipride::ITutorialService> port(&tutorials);
  const Case cases[] = {
      {"endless", RunMode::Endless, false, true},
      {"timed level", RunMode::TimedLevel, false, false},
      {"bonus ride", RunMode::Bonus, false, false},
      {"first-run tutorial", RunMode::Endless, true, false},
  };
  rig->Initialize();
  headless.StepFrame();
  ASSERT_EQ(Live(), "Menu Camera");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the menu view that the previous case gave up. The override is cleared as well, and
    // 20 frames outlast the one-second default blend, so each case starts with the menu camera
    // live and its own choice still to be made.
    menuCam->SetPriority(rig->MenuCamStartPrio());
    tutorials.active = c.tutorial;
    run.state.SetNewMode(run.Mode(c.name, nullptr, c.mode));
    engine::CameraBrain::SetBlendOverride(nullptr);
    headless.StepFrames(20);
    ASSERT_EQ(Live(), "Menu Camera");
    run.state.runStarted.Raise();
    EXPECT_EQ(menuCam->Priority(), 0);
    headless.StepFrame();
    // The incoming camera counts as live from the first frame, even while the blend is still
    // running.
    EXPECT_EQ(Live(), "Gameplay Camera");
    EXPECT_EQ(brain->IsBlending(), c.blends);
    EXPECT_EQ(engine::CameraBrain::HasBlendOverride(), !c.blends);
  }
}

TEST_F(CameraRigTest, ASceneLoadCutsBackToTheMenuUnlessTheGameSceneWasAskedFor) {
  rig->Initialize();
  headless.StepFrame();
  menu.requestedScene = "Menu";
  // The Scene passed is empty in both raises, so the rig has to go by the requested scene's name.
  engine::SceneManager::sceneLoaded().Raise(engine::Scene{}, engine::LoadSceneMode::Single);
  EXPECT_EQ(menuCam->Priority(), 20);
  EXPECT_TRUE(engine::CameraBrain::HasBlendOverride()) << "the instant cut";
  menu.requestedScene = "MainGame";
  engine::SceneManager::sceneLoaded().Raise(engine::Scene{}, engine::LoadSceneMode::Additive);
  EXPECT_EQ(menuCam->Priority(), 0);
  EXPECT_FALSE(engine::CameraBrain::HasBlendOverride()) << "an endless run blends";
  headless.StepFrame();
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraRigTest, TheYLockPinsTheGameplayCameraHeight) {
  auto* lock = gameplayCam->gameObject()->AddComponent<flipride::LockCameraY>();
  rig->Initialize();
  menuCam->SetPriority(0);
  SpawnBike({0.0f, 3.0f, 0.0f});
  // The bike's height goes 3, 9, -11 while the camera stays at 10.
  for (float dy : {0.0f, 6.0f, -20.0f}) {
    MoveBike(1.0f, dy);
    headless.StepFrame();
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 10.0f);
    EXPECT_NEAR(Seen(bike->transform()->position()).x, 0.3f, 1e-4f) << "x still framed";
  }
  lock->SetEnabled(false);
  headless.StepFrame();
  EXPECT_NEAR(Seen(bike->transform()->position()).y, 0.5f, 1e-4f);
}

TEST_F(CameraRigTest, CollectionCamerasRiseByCardTypeAndAMissingTypeRaisesNone) {
  engine::VirtualCamera* vehiclePreview = Vcam("vehiclePreview", 5);
  engine::VirtualCamera* vehicleShare = Vcam("vehicleShare", 5);
  engine::VirtualCamera* trailPreview = Vcam("trailPreview", 5);
  rig->collectionPreviewCams[flipride::CardType::Vehicle] = vehiclePreview;
  rig->collectionPreviewCams[flipride::CardType::VehicleTrail] = trailPreview;
  rig->collectionShareCams[flipride::CardType::Vehicle] = vehicleShare;
  rig->Initialize();
  headless.StepFrame();
  EXPECT_FALSE(vehiclePreview->gameObject()->activeSelf());

  rig->SwitchToCollectionScreen();
  EXPECT_TRUE(vehicleShare->gameObject()->activeSelf());
  EXPECT_EQ(menuCam->Priority(), 0);
  // With false the share camera of the type is raised, not its preview camera.
  rig->CollectionScreenEnableCamera(flipride::CardType::Vehicle, false);
  EXPECT_EQ(vehicleShare->Priority(), 1000);
  EXPECT_EQ(vehiclePreview->Priority(), 0);
  // VehicleColor is in neither map, so all three drop to 0.
  rig->CollectionScreenEnableCamera(flipride::CardType::VehicleColor, true);
  for (engine::VirtualCamera* c : {vehiclePreview, vehicleShare, trailPreview}) EXPECT_EQ(c->Priority(), 0);
  // The first frame since the menu camera was live. The brain sees only the final priorities,
  // where the gameplay camera's 10 is highest, and blends to it over 0.25 s instead of the default
  // second.
  headless.StepFrame();
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->CurrentBlend()->definition.time, 0.25f);

  rig->CollectionScreenSwitchToMenu();
  EXPECT_EQ(menuCam->Priority(), 20);
  EXPECT_FALSE(trailPreview->gameObject()->activeSelf());
  EXPECT_TRUE(engine::CameraBrain::HasBlendOverride()) << "the collection blend stays";
}

}  // namespace
}  // namespace camtest
