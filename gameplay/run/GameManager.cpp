/*
 * Sets up the game scene for a run and reacts to the run's events. Initialize subscribes to the
 * run state, the road and the physics origin; Start then picks a mode, configures the road, spawns
 * the bike and lays the start chunks. Later work arrives through those subscriptions: the
 * remaining chunks, respawns, origin shifts and the end of the run. References to scene objects
 * are checked at use, so a scene lacking some of them skips the matching step. OnDestroy undoes
 * the subscriptions.
 */
#include "gameplay/run/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/log/DevLog.h"
#include "core/util/ArgumentException.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunSceneParts.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/track/BackgroundChunkLoader.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

namespace {

// The tolerance is a millionth of the larger value, with a small fixed floor for values near zero.
// 1000 and 1000.0005 count as equal, since the tolerance there is 0.001.
bool ApproximatelyEqual(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

bool IsEndlessKind(RunMode mode) { return mode == RunMode::Endless || mode == RunMode::SeededEndless; }

}  // namespace

void GameManager::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

// ---- start-up ----

void GameManager::Initialize() {
  SetInstance(this);
  RunState* state = runState.Get();
  if (state) {
    state->initializeChunks.AddListener({this, &GameManager::OnInitializeChunks});
    state->runRespawnPlayer.AddListener(ZK::Callback<engine::Vector3>{this, &GameManager::RespawnPlayer});
    state->runFinished.AddListener({this, &GameManager::OnGameOver});
    // Tells Unsubscribe that the run state's listeners were added and have to be removed again.
    subscribed_ = true;
    state->Initialize(this);
    if (flipride::RunTimer* timer = state->RunTimer()) timer->Initialize();
  } else {
    ZK::DevLog::LogError(this, CATEGORY, "The GameManager has no RunState");
  }
  if (flipride::RoadChunkManager* road = roadChunkManager.Get()) {
    road->CurrentChunkChanged.AddListener(ZK::Callback<Chunk*>{this, &GameManager::OnRoadChunkChanged});
    // Kept apart from roadChunkManager so that the listener is later removed from the road it was
    // added to, even if that field has been changed since.
    subscribedRoad_ = road;
  }
  originShiftedConnection_ =
      engine::Physics2D::originShifted().Connect([this](engine::Vector2 offset) { OnOriginShifted(offset); });
  if (OnInitialized.HasListeners()) OnInitialized.Raise();
}

// Can be called repeatedly: each part clears its own marker (subscribedRoad_, the connection
// number, subscribed_), so a second call finds nothing to undo.
void GameManager::Unsubscribe() {
  if (flipride::RoadChunkManager* road = subscribedRoad_.Get()) {
    road->CurrentChunkChanged.RemoveListener(ZK::Callback<Chunk*>{this, &GameManager::OnRoadChunkChanged});
  }
  subscribedRoad_ = nullptr;
  // A negative number means there is no connection.
  if (originShiftedConnection_ >= 0) engine::Physics2D::originShifted().Disconnect(originShiftedConnection_);
  originShiftedConnection_ = -1;
  if (!subscribed_) return;
  if (RunState* state = runState.Get()) {
    state->initializeChunks.RemoveListener({this, &GameManager::OnInitializeChunks});
    state->runRespawnPlayer.RemoveListener(ZK::Callback<engine::Vector3>{this, &GameManager::RespawnPlayer});
    state->runFinished.RemoveListener({this, &GameManager::OnGameOver});
    // Another manager may have registered itself with the same run state by now; clearing the
    // entry regardless would cut that one off.
    if (state->GameManager() == this) state->Initialize(nullptr);
    if (flipride::RunTimer* timer = state->RunTimer()) timer->DeInitialize();
  }
  subscribed_ = false;
}

void GameManager::OnDestroy() {
  Unsubscribe();
  ReleaseInstance(this);
}

// The order matters. The road gets its style and director settings before any chunk is laid, and
// SpawnPlayer hands the bike to the chunk managers as their spawn target before the start chunk is
// initialized. Without a run start state nothing is set up at all.
void GameManager::Start() {
  RunState* state = runState.Get();
  if (!state || !state->RunStartState()) return;
  if (!state->RunStartState()->HasActiveMode()) {
    const WorldManager* worlds = WorldManager::Instance();
    // Without a world manager the endless run uses world 0.
    state->SetNewMode(std::make_shared<EndlessMode>(worlds ? worlds->CurrentWorldIndex() : 0));
  }
  IntializeRun();
  flipride::RoadChunkManager* road = roadChunkManager.Get();
  if (road) road->SetFlowDirectorConfig(state->RunStartState()->FlowDirectorConfig());
  SpawnPlayer(playerSpawnTransform ? playerSpawnTransform->position() : transform()->position());
  if (road) {
    road->SetChunkCollection(state->RunStartState()->RoadChunks());
    road->InitializeStartChunk();
  }
  LoadBackground();
}

// Needs a run start state, which Start has checked. Distance markers are placed for the plain
// Endless mode only, and ScoreShowdownEndless leaves the road's style as it is.
void GameManager::IntializeRun() {
  flipride::RunStartState* start = RunStartState();
  flipride::RoadChunkManager* road = roadChunkManager.Get();
  switch (start->RunMode()) {
    case RunMode::Endless:
      if (road) road->SetStyle(SpawnStyle::Endless);
      PlaceDistanceMarkers();
      break;
    case RunMode::TimedLevel:
      if (road) road->SetStyle(SpawnStyle::FixedChunk);
      break;
    case RunMode::SeededEndless:
      if (road) {
        road->SetStyle(SpawnStyle::Endless);
        road->SetSpecificSeed(start->seed);
      }
      break;
    case RunMode::Bonus:
      if (road) road->SetStyle(SpawnStyle::Endless);
      break;
    case RunMode::ScoreShowdownEndless:
      break;
  }
}

void GameManager::LoadBackground() {
  if (!backgroundChunkManager) return;
  const WorldManager* worlds = WorldManager::Instance();
  const WorldSettings* world = worlds ? worlds->GetWorldSettings(worlds->CurrentWorldIndex()) : nullptr;
  // A world without scenery has nothing to load.
  if (!world || !world->backgroundChunks.IsMadeAddressable()) return;
  // The callback holds a Ref instead of this, so a load that finishes after the manager is
  // destroyed does nothing.
  engine::Ref<GameManager> self(this);
  BackgroundChunkLoader::LoadCurrentWorldBackgroundChunks([self](ChunkCollection* collection) {
    if (GameManager* manager = self.Get()) manager->OnBackgroundLoaded(collection);
  });
}

void GameManager::OnBackgroundLoaded(ChunkCollection* collection) {
  BaseChunkManager* background = backgroundChunkManager.Get();
  if (!background || !collection) return;
  background->SetChunkCollection(collection);
  background->InitializeStartChunk();
  // A background without a start chunk is filled right away. One with a start chunk gets its
  // remaining chunks from OnInitializeChunks.
  if (!background->HasStartChunkToSpawn()) background->InitializeNonStartChunks();
}

void GameManager::OnInitializeChunks() {
  if (flipride::RoadChunkManager* road = roadChunkManager.Get()) {
    road->TrySpawnWorldFtueChunks();
    road->InitializeNonStartChunks();
  }
  BaseChunkManager* background = backgroundChunkManager.Get();
  if (background && background->HasStartChunkToSpawn() && background->IsStartInitialized()) {
    background->InitializeNonStartChunks();
  }
}

// ---- origin shift ----

void GameManager::OnRoadChunkChanged(Chunk*) { TryShiftOrigin(); }

// Moves the world only while a living bike rides an endless road in a running run. The distance
// test is written as a negated comparison so that zero, negative and NaN settings all switch
// shifting off.
bool GameManager::TryShiftOrigin() {
  const RunState* state = runState.Get();
  const flipride::RoadChunkManager* road = roadChunkManager.Get();
  const Player* bike = player_.Get();
  if (!(originShiftDistance > 0.0f) || !state || !state->IsRunning() || !road || !road->IsEndless() || !bike ||
      bike->IsDead()) {
    return false;
  }
  const float x = bike->transform()->position().x;
  // Truncation rounds towards zero in both directions. With a distance of 1000, x = 2350 shifts by
  // 2000 and leaves the bike at 350, x = -1500 shifts by -1000, and x = 999 does not shift.
  const float whole = std::trunc(x / originShiftDistance) * originShiftDistance;
  if (whole == 0.0f) return false;
  return engine::Physics2D::ShiftOrigin(engine::Vector2(whole, 0.0f));
}

// The run's distance counts from the bike's start, which moved back with
// the world.
void GameManager::OnOriginShifted(engine::Vector2 offset) {
  const RunState* state = runState.Get();
  if (flipride::PlayerState* player = state ? state->PlayerState() : nullptr) {
    // After a shift of 2000 a start at 0 becomes -2000. A bike moved from 2350 to 350 is then
    // still 2350 from its start.
    player->SetStartingX(player->StartingX() - offset.x);
  }
}

// ---- the bike ----

void GameManager::SetScoreManagerPlayer(Player* bike) {
  if (ScoreManager* score = scoreManager.Get()) score->SetPlayer(bike);
}

// Clears the manager's and the score manager's references along with the bike, so neither goes on
// using the old one. Does no harm when there is no bike.
void GameManager::DespawnPlayer() {
  if (Player* current = player_.Get()) engine::Object::Destroy(current->gameObject());
  player_ = nullptr;
  SetScoreManagerPlayer(nullptr);
}

// Serves both the first spawn and each respawn. The old bike goes first, even if the template then
// turns out to be missing, in which case the scene is left without a bike.
void GameManager::SpawnPlayer(engine::Vector3 position) {
  DespawnPlayer();
  const engine::GameObject* bikeTemplate = playerTemplate.Get();
  if (!bikeTemplate) {
    ZK::DevLog::LogError(this, CATEGORY, "The GameManager has no bike template");
    return;
  }
  engine::GameObject* bike = engine::Instantiate(*bikeTemplate, position, 0.0f, playerSpawnTransform.Get());
  if (!bike) return;
  RunState* state = runState.Get();
  const StatisticsTrackerState* stats = state ? state->StatTracker() : nullptr;
  bike->SetName("Player " + std::to_string(stats ? stats->Revives() : 0));
  player_ = bike->GetComponent<Player>();
  // The score manager gets the bike before playerSpawned is raised, so listeners to that event
  // already find it set.
  SetScoreManagerPlayer(player_.Get());
  if (state) state->playerSpawned.Raise(player_.Get());
  // Both chunk managers have to be pointed at the new bike, because their previous target belonged
  // to the one just destroyed.
  if (flipride::RoadChunkManager* road = roadChunkManager.Get()) road->SetChunkSpawnTarget(bike->transform());
  if (BaseChunkManager* background = backgroundChunkManager.Get()) background->SetChunkSpawnTarget(bike->transform());
}

void GameManager::RespawnPlayer(engine::Vector3 position) { SpawnPlayer(position); }

// ---- distance markers ----

void GameManager::PlaceDistanceMarkers() {
  // The count doubles as the index given to each marker. The high score takes 0 and the previous
  // run 1, or 0 if there is no high score to show.
  markerCount_ = 0;
  EndlessModeSaveDataHandler* scores = endlessModeSettings ? endlessModeSettings->EndlessSaveDataHandler() : nullptr;
  HighScores* best = scores ? scores->CurrentWorldHighScores() : nullptr;
  // Validation may change the record, so it has to come before the distance is read.
  if (best) EndlessModeSaveDataHandler::ValidateDailyScores(*best);
  const float bestDistance = best ? best->distanceTraveled : 0.0f;
  float previous = 0.0f;
  RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> prevMode = state ? state->PrevMode() : nullptr;
  // A previous mode can only come from a run state, so state is not null past the first test.
  // Distances from other than the two endless kinds are ignored.
  if (prevMode != nullptr && state->PreviousStatTracker() && IsEndlessKind(prevMode->GetRunMode())) {
    previous = state->PreviousStatTracker()->Distance();
  }
  if (bestDistance > 0.0f) PlaceMarker(bestDistance, localizedDistanceMarkerHighscore);
  // If the last run set the high score, both distances agree and one marker stands for both.
  if (previous > 0.0f && !ApproximatelyEqual(previous, bestDistance)) {
    PlaceMarker(previous, localizedDistanceMarkerPrevious);
  }
}

void GameManager::PlaceMarker(float x, const std::string& label) {
  const engine::GameObject* markerTemplate = positionalMarker.Get();
  if (!markerTemplate) return;
  engine::GameObject* marker = engine::Instantiate(*markerTemplate, engine::Vector3::zero(), 0.0f);
  if (!marker) return;
  RunState* state = runState.Get();
  // Only the first component implementing IPositionalMarker is set up. The marker counts as placed
  // even when none is found.
  for (int i = 0; i < marker->componentCount(); ++i) {
    if (auto* place = dynamic_cast<IPositionalMarker*>(marker->GetComponentAt(i))) {
      place->SetPositionalMarker(state ? state->PlayerState() : nullptr, x, markerCount_, label);
      break;
    }
  }
  ++markerCount_;
}

// ---- the end of the run ----

void GameManager::OnGameOver() { StartRoutine(GameOver()); }

// The mode is read before the wait, so a change of mode during the delay does not affect where the
// game goes next.
engine::Routine GameManager::GameOver() {
  RunState* state = runState.Get();
  const RunMode mode = RunStartState() ? RunStartState()->RunMode() : RunMode::Endless;
  const StatisticsTrackerState* stats = state ? state->StatTracker() : nullptr;
  // A turned-down revive has already shown the end.
  const bool declinedRevive = stats && stats->Revives() != stats->RevivesClaimed();
  // The full delay is skipped only for the endless kinds, and only when the two revive counts
  // differ, such as 1 against 0. Without statistics the delay applies.
  if (!IsEndlessKind(mode) || !declinedRevive) {
    co_await engine::WaitForSeconds{gameOverScreenDelay};
  } else {
    // Waiting one frame keeps the scene switch out of the runFinished event that started this
    // routine.
    co_await engine::NextFrame{};
  }
  // Looked up after the wait, as the object may have gone in the meantime.
  SceneSwitcher* switcher = sceneSwitcher.Get();
  if (!switcher) co_return;
  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  switch (mode) {
    case RunMode::Endless:
      // A started first-run tutorial loads the game scene again instead of leaving for the menu.
      if (tutorial && tutorial->IsStarted()) {
        switcher->ReloadGameScene();
      } else {
        switcher->ReturnToMainMenu();
      }
      break;
    case RunMode::TimedLevel:
    case RunMode::SeededEndless:
    case RunMode::Bonus:
    case RunMode::ScoreShowdownEndless:
      switcher->ReturnToMainMenu();
      break;
    default:
      throw ZK::ArgumentOutOfRangeException("RunMode", std::to_string(static_cast<int>(mode)),
                                            "Specified argument was out of the range of valid values.");
  }
}

// ---- directory ----

flipride::CameraRig* GameManager::CameraRig() const { return cameraRig.Get(); }

flipride::RoadChunkManager* GameManager::RoadChunkManager() const { return roadChunkManager.Get(); }

BaseChunkManager* GameManager::BackgroundChunkManager() const { return backgroundChunkManager.Get(); }

Player* GameManager::CurrentPlayer() const { return player_.Get(); }

IInterstitials* GameManager::Ads() const { return Port<IInterstitials>::Current(); }

flipride::RunStartState* GameManager::RunStartState() const { return runState ? runState->RunStartState() : nullptr; }

flipride::RunEndState* GameManager::RunEndState() const { return runState ? runState->RunEndState() : nullptr; }

flipride::RunTimer* GameManager::RunTimer() const { return runState ? runState->RunTimer() : nullptr; }

// Returns the save handler's own record, not a copy, so changes made through the pointer reach it.
HighScores* GameManager::EndlessModeHighScores() const {
  EndlessModeSaveDataHandler* scores = endlessModeSettings ? endlessModeSettings->EndlessSaveDataHandler() : nullptr;
  return scores ? scores->CurrentWorldHighScores() : nullptr;
}

// ---- IRunSceneHost ----

IChunkTracker* GameManager::RunChunkTracker() { return roadChunkManager.Get(); }

// Without a road the index is 0, the same as on a road whose current index is 0.
int GameManager::CurrentChunkIndex() const { return roadChunkManager ? roadChunkManager->CurrentChunkIndex() : 0; }

engine::Vector3 GameManager::GetCurrentChunkStartPoint() const {
  return roadChunkManager ? roadChunkManager->GetCurrentChunkStartPoint() : engine::Vector3::zero();
}

void GameManager::ResetCurrentChunk() {
  if (flipride::RoadChunkManager* road = roadChunkManager.Get()) road->ResetCurrentChunk();
}

// The callback has to run even without a camera rig, or a caller waiting for the move to end would
// never go on. In that case it runs before this method returns.
void GameManager::MoveToRespawnPos(engine::Vector3 position, std::function<void()> done) {
  if (flipride::CameraRig* rig = cameraRig.Get()) {
    rig->MoveToRespawnPos(position, std::move(done));
  } else if (done) {
    done();
  }
}

void GameManager::ResetValuesForGameMode() {
  if (flipride::CameraRig* rig = cameraRig.Get()) rig->ResetValuesForGameMode();
}

}  // namespace flipride
