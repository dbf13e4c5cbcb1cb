#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/modes/IEndlessRevive.h"
#include "gameplay/player/Player.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/BackgroundChunkLoader.h"
#include "gameplay/track/BackgroundChunkManager.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {
namespace {

// Offers every revive, as the revive popup's "revive" answer would.
struct OfferingRevive : IEndlessRevive {
  std::function<void()> revive;
  bool ResumeWithRevive(RunState& runState, const EndlessReviveSettings&, std::function<void()>,
                        std::function<void()> r) override {
    runState.StatTracker()->AddRevive(nullptr);
    revive = std::move(r);
    return true;
  }
};

class GameManagerTest : public ::testing::Test {
 protected:
  GameManagerTest() {
    // Copies (chunks, the bike) remap their references through the global
    // registry.
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterGameplayTypes(engine::TypeRegistry::Global());
    RoadChunkManager::ResetSharedState();
    BackgroundChunkLoader::Reset();
    collection.chunks = {Template("S", ChunkType::Start), Template("A", ChunkType::Normal),
                         Template("B", ChunkType::Normal)};
    rig.worlds[0]->roadChunks = &collection;
    switcher.runState = &state();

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
    Record();
  }

  TrovikChunk* Template(const std::string& name, ChunkType type) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    auto* chunk = root->AddComponent<TrovikChunk>();
    chunk->type = type;
    auto* layout = root->AddComponent<ChunkLayout>();
    layout->road.emplace_back().points = {{0.0f, 0.0f}, {20.0f, 0.0f}};
    layout->Build();
    return chunk;
  }

  void Record() {
    state().OnGameModeChanged.AddListener(ZK::Callback<std::shared_ptr<BaseMode>>::Bind(
        this, [this](std::shared_ptr<BaseMode> m) { journal.Note("mode " + (m ? m->UniqueName() : "none")); }));
    state().playerSpawned.AddListener(ZK::Callback<Player*>::Bind(this, [this](Player* p) {
      journal.Note("playerSpawned " + (p ? p->gameObject()->name() : "none") + " style " +
                   std::string(engine::EnumToName(road->Style())) + " chunks " +
                   std::to_string(road->ActiveChunks().size()));
    }));
    road->ChunkSpawned.AddListener(ZK::Callback<Chunk*>::Bind(this, [this](Chunk* c) {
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
    manager->Initialize();
    rig.engine.StepFrame();
  }

  RunState& state() { return rig.run.state; }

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
  EXPECT_TRUE(road->IsFullyInitialized());
  // From then on the road grows ahead of the bike at every check.
  rig.engine.StepFrames(BaseChunkManager::kCheckInterval);
  ASSERT_GE(journal.entries().size(), 2u);
  EXPECT_EQ(journal.entries()[0], "initializeChunks");
  EXPECT_EQ(journal.entries()[1], "road Normal target Player 0");
}

TEST_F(GameManagerTest, AModeSetBeforeTheSceneIsKept) {
  state().SetNewMode(std::make_shared<EndlessMode>(2));
  journal.Clear();
  LoadScene();
  ASSERT_NE(state().Mode(), nullptr);
  EXPECT_EQ(state().Mode()->UniqueName(), "Endless_World2");
  EXPECT_EQ(journal.entries().front(), "playerSpawned Player 0 style Endless chunks 0");
}

TEST_F(GameManagerTest, TheBikeOfARevivedRunIsNamedAfterTheReviveOffersSoFar) {
  OfferingRevive offer;
  ScopedPort<IEndlessRevive> revivePort(&offer);
  LoadScene();
  state().StartRun();
  Player* first = manager->CurrentPlayer();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  ASSERT_TRUE(offer.revive);
  // Without a camera rig the respawn follows at once.
  offer.revive();
  rig.engine.StepFrame();
  ASSERT_NE(manager->CurrentPlayer(), nullptr);
  EXPECT_NE(manager->CurrentPlayer(), first);
  EXPECT_EQ(manager->CurrentPlayer()->gameObject()->name(), "Player 1");
  // At most one bike: the first one is gone.
  int bikes = 0;
  for (engine::Transform* child : spawn->children()) bikes += child->gameObject()->IsDestroyPending() ? 0 : 1;
  EXPECT_EQ(bikes, 1);
}

TEST_F(GameManagerTest, TheMenuFollowsOneSecondOfScaledTimeAfterTheRun) {
  engine::LogCapture log;
  LoadScene();
  state().StartRun();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  const float endedAt = engine::Time::time();
  while (switcher.loadingID() == 0 && engine::Time::time() - endedAt < 3.0f) rig.engine.StepFrame();
  EXPECT_EQ(switcher.loadingID(), 1);
  EXPECT_NEAR(engine::Time::time() - endedAt, 1.0f, 0.05f);
}

TEST_F(GameManagerTest, AfterADeclinedReviveTheMenuFollowsOneFrameLater) {
  engine::LogCapture log;
  struct Declined : IEndlessRevive {
    bool ResumeWithRevive(RunState& runState, const EndlessReviveSettings&, std::function<void()> die,
                          std::function<void()>) override {
      runState.StatTracker()->AddRevive(nullptr);
      runState.StatTracker()->AddReviveClaimResult(false, 0.0f);
      die();
      return true;
    }
  } declined;
  ScopedPort<IEndlessRevive> revivePort(&declined);
  LoadScene();
  state().StartRun();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(switcher.loadingID(), 0);
  rig.engine.StepFrame();
  rig.engine.StepFrame();
  EXPECT_EQ(switcher.loadingID(), 1);
}

TEST_F(GameManagerTest, DuringTheFirstRunTutorialAnEndlessRunReloadsTheGameScene) {
  engine::LogCapture log;
  rig.run.tutorial.started = true;
  rig.run.tutorial.finished = false;
  LoadScene();
  state().StartRun();
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  rig.engine.StepSeconds(1.5);
  // Not the way back to the menu: the game scene reload under the cover.
  EXPECT_EQ(switcher.loadingID(), 0);
  EXPECT_EQ(switcher.State().requestedScene, "MainGame");
}

TEST_F(GameManagerTest, GoingAwayForgetsTheRunsSceneHost) {
  LoadScene();
  engine::Object::Destroy(manager->gameObject());
  rig.engine.StepFrame();
  EXPECT_EQ(state().GameManager(), nullptr);
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace flipride
