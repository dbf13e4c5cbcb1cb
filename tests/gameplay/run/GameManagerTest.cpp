/*
 * Runs a GameManager together with real road and background chunk managers, a scene switcher and
 * the run state of an endless rig, and checks what each step leads to. The base fixture builds and
 * connects everything and starts recording events as text; LoadScene then initializes the managers
 * and steps a frame, so a test can still change the set-up in between. Tests start, finish or
 * revive a run and step the engine until the effect is due. A derived fixture adds a body and a
 * camera chain to check that moving the world origin leaves distance, road and view continuous.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FramingTransposer.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/BackgroundChunkLoader.h"
#include "gameplay/track/BackgroundChunkManager.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {
namespace {

// The scene objects are held as raw pointers that the fixture never deletes. Tests have to call
// LoadScene before they use the current player.
class GameManagerTest : public ::testing::Test {
 protected:
  GameManagerTest() {
    // Copies (chunks, the bike) remap their references through the global
    // registry.
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterGameplayTypes(engine::TypeRegistry::Global());
    // Both resets are static calls, so what they clear belongs to no object of this fixture and
    // could otherwise carry over from the test before.
    RoadChunkManager::ResetSharedState();
    BackgroundChunkLoader::Reset();
    collection.chunks = {Template("S", ChunkType::Start), Template("A", ChunkType::Normal),
                         Template("B", ChunkType::Normal)};
    // Only world 0 gets these chunks here, which is the world an endless run falls back to when no
    // mode was set.
    rig.worlds[0]->roadChunks = &collection;
    switcher.runState = &state();

    // This is the template, not the bike in play: the spawned one is a different object named by
    // its number, such as Player 0, and is reached through CurrentPlayer.
    bike = engine::GameObject::CreateTemplate("Bike");
    auto* player = bike->AddComponent<Player>();
    player->state = &rig.run.player;
    player->runState = &state();

    road = engine::GameObject::Create("Road")->AddComponent<RoadChunkManager>();
    road->runstate = &state();
    road->activeChunksAhead = 2;
    background = engine::GameObject::Create("Background")->AddComponent<BackgroundChunkManager>();
    background->runstate = &state();
    spawn = engine::GameObject::Create("Spawn")->transform();
    // The place is off the origin, so the later check for x 4 can't pass for a bike that was
    // simply left at zero.
    spawn->SetPosition(engine::Vector3(4.0f, 1.0f, 0.0f));

    manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->runState = &state();
    manager->endlessModeSettings = &rig.settings;
    manager->sceneSwitcher = &switcher;
    manager->firstRunTutorial = &rig.run.tutorial;
    manager->roadChunkManager = road;
    manager->backgroundChunkManager = background;
    manager->playerSpawnTransform = spawn;
    manager->playerTemplate = bike;
    // Recording starts before any manager is initialized, so the mode that the GameManager sets by
    // itself is in the journal too.
    Record();
  }

  // Makes a chunk template with a flat road from x 0 to x 20. The points have to be in the layout
  // before Build runs. The three templates differ only in name and type, so the type in the
  // journal tells which kind was placed.
  TrovikChunk* Template(const std::string& name, ChunkType type) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    auto* chunk = root->AddComponent<TrovikChunk>();
    chunk->type = type;
    auto* layout = root->AddComponent<ChunkLayout>();
    layout->road.emplace_back().points = {{0.0f, 0.0f}, {20.0f, 0.0f}};
    layout->Build();
    return chunk;
  }

  // Writes events to the journal with the state as it is when they are raised, so one entry also
  // proves an order. "playerSpawned Player 0 style Endless chunks 0" says that the road style was
  // already chosen and no chunk was placed when the bike appeared.
  void Record() {
    state().OnGameModeChanged.AddListener(ZK::Callback<std::shared_ptr<BaseMode>>::Bind(
        this, [this](std::shared_ptr<BaseMode> m) { journal.Note("mode " + (m ? m->UniqueName() : "none")); }));
    state().playerSpawned.AddListener(ZK::Callback<Player*>::Bind(this, [this](Player* p) {
      journal.Note("playerSpawned " + (p ? p->gameObject()->name() : "none") + " style " +
                   std::string(engine::EnumToName(road->Style())) + " chunks " +
                   std::to_string(road->ActiveChunks().size()));
    }));
    road->ChunkSpawned.AddListener(ZK::Callback<Chunk*>::Bind(this, [this](Chunk* c) {
      // The target is read while the chunk is being announced. If the road were built before it
      // knew the bike, the entry would end in "none".
      const engine::Transform* target = road->chunkSpawnTarget.Get();
      journal.Note("road " + std::string(engine::EnumToName(c->type)) + " target " +
                   (target ? target->gameObject()->name() : "none"));
    }));
    state().initializeChunks.AddListener(ZK::Callback<>::Bind(this, [this] { journal.Note("initializeChunks"); }));
  }

  // The scene's initializer, then its first frame.
  void LoadScene() {
    road->Initialize();
    background->Initialize();
    // The manager comes last, since it works with the two chunk managers initialized above.
    manager->Initialize();
    rig.engine.StepFrame();
  }

  RunState& state() { return rig.run.state; }

  // Close to the world's best: a crash is offered a revive.
  void QualifyForARevive() {
    rig.scores.CurrentWorldHighScores()->highScore = 100;
    // Call this after StartRun, which puts a new statistics tracker in place; a score added
    // earlier would stay with the old one. Here 90 points stand against a best of 100.
    state().StatTracker()->AddScore(90);
  }

  // Declared first, so it exists before the constructor connects the other members to its state,
  // and it is destroyed after them.
  endlesstest::EndlessRig rig;
  runtest::Journal journal;
  ChunkCollection collection;
  SceneSwitcher switcher;
  engine::GameObject* bike = nullptr;
  RoadChunkManager* road = nullptr;
  BackgroundChunkManager* background = nullptr;
  engine::Transform* spawn = nullptr;
  GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, ASceneWithoutAModeSetsUpAnEndlessRunOfTheCurrentWorldInOrderWithoutStartingIt) {
  LoadScene();
  // The whole journal is compared, so the absence of "initializeChunks" also shows that loading
  // the scene did not start the run.
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"mode Endless_World0", "playerSpawned Player 0 style Endless chunks 0",
                                      "road Start target Player 0"}));
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_EQ(state().GameManager(), manager);
  EXPECT_FALSE(state().IsInRun());
  ASSERT_NE(manager->CurrentPlayer(), nullptr);
  EXPECT_EQ(manager->CurrentPlayer()->transform()->parent(), spawn);
  EXPECT_EQ(manager->CurrentPlayer()->transform()->position().x, 4.0f);
  EXPECT_EQ(state().RunChunkTracker(), road);

  journal.Clear();
  state().StartRun();
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"initializeChunks"}));
  // No frame has been stepped since StartRun, so the road has to be complete by the time that call
  // returns.
  EXPECT_TRUE(road->IsFullyInitialized());
  // From then on the road grows ahead of the bike at every check.
  rig.engine.StepFrames(BaseChunkManager::kCheckInterval);
  // Only the first chunk added is checked by name. How many more follow within one check interval
  // is left open.
  ASSERT_GE(journal.entries().size(), 2u);
  EXPECT_EQ(journal.entries()[0], "initializeChunks");
  EXPECT_EQ(journal.entries()[1], "road Normal target Player 0");
}

TEST_F(GameManagerTest, AModeSetBeforeTheSceneIsKept) {
  state().SetNewMode(std::make_shared<EndlessMode>(2));
  // Drops the entry for the mode set just above. If loading the scene replaced the mode, a new
  // "mode" entry would then come first instead of the spawned bike.
  journal.Clear();
  LoadScene();
  ASSERT_NE(state().Mode(), nullptr);
  EXPECT_EQ(state().Mode()->UniqueName(), "Endless_World2");
  EXPECT_EQ(journal.entries().front(), "playerSpawned Player 0 style Endless chunks 0");
}

TEST_F(GameManagerTest, TheBikeOfARevivedRunIsNamedAfterTheReviveOffersSoFar) {
  LoadScene();
  state().StartRun();
  // The run ends for good on a crash unless the score qualifies, so this has to come before
  // Finish.
  QualifyForARevive();
  Player* first = manager->CurrentPlayer();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  // The offer is still open: the crash has happened, but the run is not over until the offer is
  // answered.
  ASSERT_TRUE(state().IsInRun());
  // Without a camera rig the respawn follows at once.
  state().reviveAnswered.Raise(RevivalState::Success);
  rig.engine.StepFrame();
  ASSERT_NE(manager->CurrentPlayer(), nullptr);
  EXPECT_NE(manager->CurrentPlayer(), first);
  EXPECT_EQ(manager->CurrentPlayer()->gameObject()->name(), "Player 1");
  // At most one bike: the first one is gone.
  int bikes = 0;
  // A replaced bike can still hang under the spawn point while its destruction is pending, so such
  // children are not counted.
  for (engine::Transform* child : spawn->children()) bikes += child->gameObject()->IsDestroyPending() ? 0 : 1;
  EXPECT_EQ(bikes, 1);
}

TEST_F(GameManagerTest, TheMenuFollowsOneSecondOfScaledTimeAfterTheRun) {
  engine::LogCapture log;
  LoadScene();
  state().StartRun();
  // No qualifying score was set, so no revive offer holds up the end of the run.
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  // The loop below gives up after three seconds of scaled time, so a menu that never loads fails
  // the check instead of keeping the test running.
  const float endedAt = engine::Time::time();
  while (switcher.loadingID() == 0 && engine::Time::time() - endedAt < 3.0f) rig.engine.StepFrame();
  EXPECT_EQ(switcher.loadingID(), 1);
  // Time moves on in whole frames, so the load can't fall exactly on the second and a small
  // tolerance is needed.
  EXPECT_NEAR(engine::Time::time() - endedAt, 1.0f, 0.05f);
}

TEST_F(GameManagerTest, AfterADeclinedReviveTheMenuFollowsOneFrameLater) {
  engine::LogCapture log;
  LoadScene();
  state().StartRun();
  QualifyForARevive();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  state().reviveAnswered.Raise(RevivalState::Cancelled);
  // The answer alone loads nothing yet. The load is expected within the next two steps, without
  // the wait of a second that a run without an offer has.
  EXPECT_EQ(switcher.loadingID(), 0);
  rig.engine.StepFrame();
  rig.engine.StepFrame();
  EXPECT_EQ(switcher.loadingID(), 1);
}

TEST_F(GameManagerTest, DuringTheFirstRunTutorialAnEndlessRunReloadsTheGameScene) {
  engine::LogCapture log;
  // The tutorial counts as under way only when it has started and not finished, and this is set
  // before the scene loads.
  rig.run.tutorial.started = true;
  rig.run.tutorial.finished = false;
  LoadScene();
  state().StartRun();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  // One and a half seconds is past the moment when the menu would load after a normal run, so the
  // zero below means that the menu was really left out.
  rig.engine.StepSeconds(1.5);
  // Not the way back to the menu: the game scene reload under the cover.
  EXPECT_EQ(switcher.loadingID(), 0);
  EXPECT_EQ(switcher.State().requestedScene, "MainGame");
}

TEST_F(GameManagerTest, GoingAwayForgetsTheRunsSceneHost) {
  LoadScene();
  engine::Object::Destroy(manager->gameObject());
  // Destruction is carried out later than the Destroy call, so the pointers are checked only after
  // a frame. Left in place, they would point to a manager that is gone.
  rig.engine.StepFrame();
  EXPECT_EQ(state().GameManager(), nullptr);
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

// A bike ridden at a steady pace along an endless road, the gameplay camera
// lagging behind it through the rig's follow target.
class OriginShiftTest : public GameManagerTest {
 protected:
  // Small against the shift distance, so the bike passes that distance by a few units only and
  // each shift is a single multiple of it.
  static constexpr float kStepPerFrame = 3.0f;

  OriginShiftTest() {
    // The body goes on the template, which the base constructor has already made, so that the bike
    // spawned from it in LoadScene has one as well.
    auto* body = bike->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or forces, which leaves Ride in sole charge of the
    // pace.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    bike->GetComponent<Player>()->rigidbody = body;

    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    camera = view->AddComponent<engine::Camera>();
    brain = view->AddComponent<engine::CameraBrain>();
    engine::GameObject* gameplay = engine::GameObject::Create("Gameplay Camera");
    auto* framing = gameplay->AddComponent<engine::FramingTransposer>();
    // Damping makes the view lag behind the target. A shift that moved the bike but not the
    // camera's own remembered position would therefore show as a jump on screen.
    framing->screenX = 0.3f;
    framing->xDamping = 0.4f;
    framing->yDamping = 0.4f;
    auto* live = gameplay->AddComponent<engine::VirtualCamera>();
    cameraRig = engine::GameObject::Create("Camera Rig")->AddComponent<CameraRig>();
    cameraRig->runState = &state();
    cameraRig->mainCamera = camera;
    cameraRig->defaultCam = live;
    cameraRig->camTarget = engine::GameObject::Create("Camera Target")->transform();
    // The camera follows the rig's target and not the bike itself. Bike, target, virtual camera
    // and main camera each have a position, and all of them must go along with a shift.
    live->SetFollow(cameraRig->camTarget.Get());
    manager->cameraRig = cameraRig;
    // The rig is ready before LoadScene initializes the manager that refers to it.
    cameraRig->Initialize();
  }

  // Looks the player up on each call and does not check for null, so it is valid only once the
  // scene has loaded.
  engine::Transform* Bike() const { return manager->CurrentPlayer()->transform(); }
  // The distance ridden in the run, which has to keep growing when a shift throws the position
  // back.
  float Distance() { return state().PlayerState()->DistanceX(); }
  float ScreenX() const { return camera->WorldToViewportPoint(Bike()->position()).x; }
  // Moves the bike by hand and then steps one frame. The origin can shift in that time, so the
  // position afterwards may be lower than before.
  void Ride() {
    engine::Transform* t = Bike();
    t->SetPosition(t->position() + engine::Vector3(kStepPerFrame, 0.0f, 0.0f));
    rig.engine.StepFrame();
  }

  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  CameraRig* cameraRig = nullptr;
};

TEST_F(OriginShiftTest, ALongRideShiftsTheOriginBackWithoutAJumpInDistanceRoadOrView) {
  engine::LogCapture log;
  LoadScene();
  state().StartRun();
  int shifts = 0;
  engine::Vector2 shiftedBy;
  // The handler writes to locals of this test, so it has to be disconnected before they go out of
  // scope.
  const int connection = engine::Physics2D::originShifted().Connect([&](engine::Vector2 offset) {
    ++shifts;
    shiftedBy = offset;
  });
  float previousDistance = Distance();
  float previousScreenX = ScreenX();
  float previousScreenStep = 0.0f;
  float furthestX = 0.0f;
  // 800 frames of 3 units make 2400 units, and two shifts have to fit into that. The limit ends
  // the ride if they never come.
  for (int frame = 0; frame < 800 && shifts < 2; ++frame) {
    const int shiftsBefore = shifts;
    // Taken before the step, because after a shift the bike is already back near the origin and
    // the furthest point would be missed.
    furthestX = std::max(furthestX, Bike()->position().x);
    Ride();
    SCOPED_TRACE("frame " + std::to_string(frame) + (shifts != shiftsBefore ? " (shift)" : ""));
    EXPECT_NEAR(Distance() - previousDistance, kStepPerFrame, 1e-2f) << "the distance goes on smoothly";
    // The damped camera has long caught up with the steady bike when the
    // first shift comes: the bike's place on screen moves as in the frame
    // before, where a jump would move it by whole views.
    const float screenStep = ScreenX() - previousScreenX;
    if (shifts != shiftsBefore) {
      EXPECT_NEAR(screenStep, previousScreenStep, 1e-3f) << "no jump on screen";
    }
    previousDistance = Distance();
    previousScreenX = ScreenX();
    previousScreenStep = screenStep;
  }
  engine::Physics2D::originShifted().Disconnect(connection);
  ASSERT_EQ(shifts, 2);
  // The offset is the amount taken off the positions, so it is positive although everything moves
  // back.
  EXPECT_EQ(shiftedBy, engine::Vector2(manager->originShiftDistance, 0.0f));
  EXPECT_GT(furthestX, manager->originShiftDistance);
  EXPECT_LT(Bike()->position().x, manager->originShiftDistance) << "the bike is near the origin again";
  // The target may trail the bike by one frame of riding, hence the tolerance of one step plus
  // rounding.
  EXPECT_NEAR(cameraRig->CurrentFollowPos().x, Bike()->position().x, kStepPerFrame + 1e-3f);
  // Every chunk still there starts where the one before it ends.
  const auto& chunks = road->ActiveChunks();
  int checked = 0;
  for (std::size_t i = 1; i < chunks.size(); ++i) {
    const Chunk* before = road->GetChunkByIndex(static_cast<std::int32_t>(i) - 1);
    const Chunk* after = road->GetChunkByIndex(static_cast<std::int32_t>(i));
    // Some indices may have no chunk, and such pairs are skipped. The count at the end keeps the
    // test from passing with hardly a pair compared.
    if (!before || !after) continue;
    SCOPED_TRACE(after->name() + " " + std::to_string(i));
    // Chunk ends are given in the chunk's own space, so both are brought into world space first.
    // Chunks shifted by different amounts would leave a gap or an overlap here.
    const engine::Vector3 end = before->transform()->TransformPoint(before->GetChunkEnd().position);
    const engine::Vector3 start = after->transform()->TransformPoint(after->GetChunkStart().position);
    EXPECT_NEAR(start.x, end.x, 1e-5f);
    EXPECT_NEAR(start.y, end.y, 1e-5f);
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

TEST_F(OriginShiftTest, NoShiftBeforeTheDistanceNorWhenTurnedOffNorOutsideARun) {
  struct Case {
    const char* name;
    float distance;
    bool running;
    float bikeX;
    float bikeXAfter;
  };
  // With a distance of 1000, a bike at 2500 goes back by 2000 to 500, so a single call takes off
  // all whole multiples. At 999 nothing happens, and a distance of 0 turns shifting off.
  const Case cases[] = {
      {"before the run starts", 1000.0f, false, 1500.0f, 1500.0f}, {"far in a run", 1000.0f, true, 1500.0f, 500.0f},
      {"short of the distance", 1000.0f, true, 999.0f, 999.0f},    {"turned off", 0.0f, true, 5000.0f, 5000.0f},
      {"whole multiples", 1000.0f, true, 2500.0f, 500.0f},
  };
  LoadScene();
  // The cases share one scene, and a run once started goes on, so the case without a run has to
  // stay first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->originShiftDistance = c.distance;
    if (c.running && !state().IsRunning()) state().StartRun();
    // No frame is stepped after this, so only the direct call below can move the bike.
    Bike()->SetPosition(engine::Vector3(c.bikeX, 1.0f, 0.0f));
    // The call must report a shift exactly when the table expects the bike to move: true for 1500
    // to 500, false for 999.
    EXPECT_EQ(manager->TryShiftOrigin(), c.bikeXAfter != c.bikeX);
    EXPECT_FLOAT_EQ(Bike()->position().x, c.bikeXAfter);
  }
}

TEST_F(OriginShiftTest, ARefusedShiftMovesNothingAndTellsNoFollower) {
  engine::LogCapture log;
  LoadScene();
  engine::GameObject* marker = engine::GameObject::Create("Marker");
  // Any object will do as a witness: a shift moves the whole world, so a refused one has to leave
  // this at 1200.
  marker->transform()->SetPosition(engine::Vector3(1200.0f, 0.0f, 0.0f));
  int raised = 0;
  const int connection = engine::Physics2D::originShifted().Connect([&](engine::Vector2) { ++raised; });
  // NaN spreads through arithmetic, so every position it was taken off would be lost for good. The
  // offset has to be refused before anything moves or any listener hears of it.
  EXPECT_FALSE(engine::Physics2D::ShiftOrigin(engine::Vector2(NAN, 0.0f)));
  engine::Physics2D::originShifted().Disconnect(connection);
  EXPECT_EQ(raised, 0);
  EXPECT_FLOAT_EQ(marker->transform()->position().x, 1200.0f);
  EXPECT_TRUE(log.Contains("ShiftOrigin refused"));
}

}  // namespace
}  // namespace flipride
