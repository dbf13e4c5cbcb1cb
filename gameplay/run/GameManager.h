#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventAction.h"
#include "core/util/SingletonInstance.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/run/IRunSceneHost.h"

namespace flipride {

class BaseChunkManager;
class Chunk;
class CameraRig;
class ChunkCollection;
class EndlessModeSettings;
struct HighScores;
class IInterstitials;
class Player;
class RoadChunkManager;
class RunEndState;
class RunStartState;
class RunState;
class RunTimer;
class SceneSwitcher;
class ScoreManager;

// The manager of the game scene. When the scene starts it makes sure a run
// mode is set (an endless run of the current world), configures the chunk
// managers for it, spawns the bike and the start of the road and places the
// distance markers; the run itself starts later through RunState. It spawns
// the rest of the road at the run's start, a new bike at each revive, and
// after the run goes back to the menu (or, in the first-run tutorial, into
// the next run). It is also the scene's directory and the run's scene host.
class GameManager : public OrderedBehaviour, public IRunSceneHost, public ZK::SingletonInstance<GameManager> {
 public:
  static constexpr const char* CATEGORY = "GameManager";

  // Raised at the end of Initialize.
  static inline ZK::EventAction OnInitialized;

  engine::Ref<ScoreManager> scoreManager;
  engine::Ref<flipride::RunState> runState;
  engine::Ref<EndlessModeSettings> endlessModeSettings;
  engine::Ref<SceneSwitcher> sceneSwitcher;
  // An asset implementing IFirstRunTutorial.
  engine::Ref<engine::Asset> firstRunTutorial;
  // Template of the distance marker (a component implementing
  // IPositionalMarker on it); without one no markers are placed.
  engine::Ref<engine::GameObject> positionalMarker;
  engine::Ref<engine::Component> hud;
  engine::Ref<flipride::RoadChunkManager> roadChunkManager;
  engine::Ref<BaseChunkManager> backgroundChunkManager;
  engine::Ref<flipride::CameraRig> cameraRig;
  // The bike's spawn point, also its parent.
  engine::Ref<engine::Transform> playerSpawnTransform;
  engine::Ref<engine::GameObject> playerTemplate;
  float gameOverScreenDelay = 1.0f;
  // World units: once the bike is this far from the origin along x at a
  // chunk change, the world is shifted back by whole multiples of it, so
  // coordinates stay small on long runs; 0 never shifts.
  float originShiftDistance = 1000.0f;
  std::string localizedDistanceMarkerHighscore;
  std::string localizedDistanceMarkerPrevious;

  template <class V>
  void Fields(V& v) {
    v("scoreManager", scoreManager);
    v("runState", runState);
    v("endlessModeSettings", endlessModeSettings);
    v("sceneSwitcher", sceneSwitcher);
    v("firstRunTutorial", firstRunTutorial);
    v("positionalMarker", positionalMarker);
    v("hud", hud);
    v("roadChunkManager", roadChunkManager);
    v("backgroundChunkManager", backgroundChunkManager);
    v("cameraRig", cameraRig);
    v("playerSpawnTransform", playerSpawnTransform);
    v("playerTemplate", playerTemplate);
    v("gameOverScreenDelay", gameOverScreenDelay, engine::FieldFlags::NonNegative);
    v("originShiftDistance", originShiftDistance, engine::FieldFlags::NonNegative);
    v("localizedDistanceMarkerHighscore", localizedDistanceMarkerHighscore);
    v("localizedDistanceMarkerPrevious", localizedDistanceMarkerPrevious);
  }

  void Initialize() override;
  // The run set-up.
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void SpawnPlayer(engine::Vector3 position);
  void DespawnPlayer();
  void RespawnPlayer(engine::Vector3 position);
  void OnInitializeChunks();
  void OnGameOver();
  // Shifts the origin back when the bike rides an endless road far enough
  // from it; false when nothing moved. Called at every road chunk change:
  // outside the physics step, with the next chunks already laid.
  bool TryShiftOrigin();

  // ---- directory ----
  flipride::CameraRig* CameraRig() const;
  flipride::RoadChunkManager* RoadChunkManager() const;
  BaseChunkManager* BackgroundChunkManager() const;
  // The ad service's interstitials; null while no ad service runs.
  IInterstitials* Ads() const;
  engine::Component* Hud() const { return hud.Get(); }
  flipride::RunStartState* RunStartState() const;
  flipride::RunEndState* RunEndState() const;
  flipride::RunTimer* RunTimer() const;
  // The current world's high-score record; null without a save handler.
  HighScores* EndlessModeHighScores() const;
  Player* CurrentPlayer() const;
  std::int32_t MarkerCount() const { return markerCount_; }

  // ---- IRunSceneHost ----
  IChunkTracker* RunChunkTracker() override;
  int CurrentChunkIndex() const override;
  engine::Vector3 GetCurrentChunkStartPoint() const override;
  void ResetCurrentChunk() override;
  void MoveToRespawnPos(engine::Vector3 position, std::function<void()> done) override;
  void ResetValuesForGameMode() override;

 private:
  void IntializeRun();
  void LoadBackground();
  void OnBackgroundLoaded(ChunkCollection* collection);
  void PlaceDistanceMarkers();
  void PlaceMarker(float x, const std::string& label);
  void SetScoreManagerPlayer(Player* bike);
  engine::Routine GameOver();
  void Unsubscribe();
  void OnRoadChunkChanged(Chunk* chunk);
  void OnOriginShifted(engine::Vector2 offset);

  engine::Ref<Player> player_;
  std::int32_t markerCount_ = 0;
  bool subscribed_ = false;
  engine::Ref<flipride::RoadChunkManager> subscribedRoad_;
  int originShiftedConnection_ = -1;
};

}  // namespace flipride
