#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FramingTransposer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/camera/CollectionScreenCameraMap.h"
#include "gameplay/camera/ProgressionScreenCameraSettings.h"

namespace flipride {

class BaseMode;

class MenuState;
class Player;
class RunState;

// The game scene's camera manager: moves the follow target `camTarget`
// after the bike every frame (after the frame's updates), shifts the
// gameplay camera's framing towards the mirrored side while the bike rides
// backwards, pans the target back to the respawn point before a revived
// bike spawns, switches between the menu and the gameplay camera (a cut in
// timed levels, bonus rides and the first-run tutorial, else the brain's
// own blend), applies the mode's camera colours and world effect, and
// drives the collection and progression screens' cameras.
class CameraRig : public OrderedBehaviour {
 public:
  engine::Ref<MenuState> menuState;
  engine::Ref<RunState> runState;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Transform> worldFXTrans;
  engine::Ref<engine::VirtualCamera> defaultCam;
  engine::Ref<engine::VirtualCamera> menuCam;
  CollectionScreenCameraMap collectionPreviewCams;
  CollectionScreenCameraMap collectionShareCams;
  engine::Ref<engine::Transform> camTarget;
  // Seconds of scaled time.
  float respawnPanTime = 3.0f;
  bool flipScreenXWhenMovingBackward = false;
  // Backward travel (world units) that completes the shift.
  float screenXTransitionDistance = 3.0f;
  // Added to the mirrored screen position (screen fraction).
  float screenXLeftOffset = 0.2f;
  ProgressionScreenCameraSettings progressionScreenSettings;

  template <class V>
  void Fields(V& v) {
    v("menuState", menuState);
    v("runState", runState);
    v("mainCamera", mainCamera);
    v("worldFXTrans", worldFXTrans);
    v("defaultCam", defaultCam);
    v("menuCam", menuCam);
    v("collectionPreviewCams", collectionPreviewCams);
    v("collectionShareCams", collectionShareCams);
    v("camTarget", camTarget);
    v("respawnPanTime", respawnPanTime);
    v("flipScreenXWhenMovingBackward", flipScreenXWhenMovingBackward);
    v("screenXTransitionDistance", screenXTransitionDistance);
    v("screenXLeftOffset", screenXLeftOffset);
    v("progressionScreenSettings", progressionScreenSettings);
  }

  void Initialize() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  engine::Camera* MainCamera() const { return mainCamera.Get(); }
  engine::VirtualCamera* DefaultCam() const { return defaultCam.Get(); }

  // Installs `callback` as the brain's global blend override; an empty one
  // clears it.
  void SetCameraBlendOverride(engine::CameraBlendOverride callback);
  // Instant: every blend becomes a cut; false clears the override.
  void SetCameraBlendOverride(bool instant);

  // Pans the camera target from where it is to `target` over
  // `respawnPanTime` seconds of scaled time, then calls `callback` (the
  // revive's respawn). A new pan replaces one still running, whose callback
  // then never comes.
  void MoveToRespawnPos(engine::Vector3 target, std::function<void()> callback);
  bool IsPanning() const { return movingToNextChunkRoutine.IsRunning(); }
  // Back to the forward framing.
  void ResetValuesForGameMode();
  void ResetSpeedData();

  void PauseWorldFx(bool shouldPause);

  void SwitchToCollectionScreen();
  void CollectionScreenSwitchToMenu();
  void CollectionScreenEnableCamera(CardType type, bool isPreview);
  void ProgressionScreenSwitchToPreview();
  void ProgressionScreenSwitchToMenu();

  // Moves the main camera's background colour to `target` over `seconds`.
  void FadeBackgroundColor(engine::Color target, float seconds);

  // ---- state ----
  engine::Rigidbody2D* FollowBody() const;
  engine::Vector2 CurrentFollowPos() const { return currentFollowPos; }
  bool PlayerIsDead() const { return playerIsDead; }
  std::int32_t MenuCamStartPrio() const { return menuCamStartPrio; }
  float ScreenXMovingRight() const { return screenXMovingRight; }
  float ScreenXMovingLeft() const { return screenXMovingLeft; }
  float ScreenXTransitionValue() const { return screenXTransitionValue; }
  engine::FramingTransposer* Transposer() const { return transposer.Get(); }
  const std::vector<engine::Ref<engine::ParticleSystem>>& WorldFx() const { return worldFx; }
  // Snapping applies: the gameplay camera is cut to rather than blended to.
  bool SnapsToGameplay() const;

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnRunStarted();
  void OnPlayerDied();
  void OnPlayerSpawned(Player* player);
  void OnGameModeChanged(std::shared_ptr<BaseMode> mode);
  // The followed points move back with the world; a pan keeps its own ends,
  // so the origin is not shifted while one runs.
  void OnOriginShifted(engine::Vector2 offset);
  void ApplyVisuals();
  void UpdateFollow();
  engine::Routine FollowPlayer();
  engine::Routine Pan(engine::Vector3 target, std::function<void()> callback);
  engine::Routine FadeBackground(engine::Color target, float seconds);
  void SetMenuPriority(std::int32_t priority);
  void ForEachCollectionCamera(const std::function<void(engine::VirtualCamera&)>& action);
  void Unsubscribe();

  engine::Ref<engine::Rigidbody2D> followBody;
  engine::Vector2 currentFollowPos;
  bool playerIsDead = false;
  std::int32_t menuCamStartPrio = 0;
  engine::RoutineHandle followingPlayer;
  engine::RoutineHandle movingToNextChunkRoutine;
  engine::RoutineHandle backgroundFade_;
  float screenXMovingRight = 0.5f;
  float screenXMovingLeft = 0.5f;
  engine::Ref<engine::FramingTransposer> transposer;
  float screenXTransitionValue = 0.0f;
  engine::Vector2 lastOrigin;
  std::vector<engine::Ref<engine::ParticleSystem>> worldFx;

  int sceneLoadedConnection_ = -1;
  int originShiftedConnection_ = -1;
  bool subscribed_ = false;
};

}  // namespace flipride
