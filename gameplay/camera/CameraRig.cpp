/*
 * Initialize() reads the starting framing and menu priority, then subscribes to scene, physics and
 * run events, which drive much of the rest. A spawn starts a routine that calls UpdateFollow()
 * every frame; a death stops it, and MoveToRespawnPos() can then move the same target until the
 * next spawn. Switches between menu and gameplay work through priorities: the menu camera is
 * lowered to 0 or put back to its recorded value, under whichever blend override was installed
 * last. Routines look their references up again after a wait, because the objects may have gone
 * meanwhile.
 */
#include "gameplay/camera/CameraRig.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/boot/MenuState.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

constexpr const char* kGameScene = "MainGame";
constexpr std::int32_t kCollectionCameraPriority = 1000;
constexpr float kCollectionBlendSeconds = 0.25f;

void SetActive(engine::VirtualCamera& camera, bool active) { camera.gameObject()->SetActive(active); }

}  // namespace

void CameraRig::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void CameraRig::Initialize() {
  transposer = defaultCam ? defaultCam->GetComponent<engine::FramingTransposer>() : nullptr;
  if (engine::FramingTransposer* framing = transposer.Get()) {
    screenXMovingRight = framing->screenX;
    // Mirrors the framing about the screen's centre, then adds the offset: a screenX of 0.3 with
    // an offset of 0.2 gives 0.9.
    screenXMovingLeft = 1.0f - framing->screenX + screenXLeftOffset;
  }
  progressionScreenSettings.Initialize(*this);
  // Recorded before any handler can lower the priority, since SetMenuPriority() overwrites the
  // camera's own value.
  menuCamStartPrio = menuCam ? menuCam->Priority() : 0;

  // Drops earlier subscriptions first, so that a repeated Initialize() does not leave handlers
  // registered twice.
  Unsubscribe();
  sceneLoadedConnection_ = engine::SceneManager::sceneLoaded().Connect(
      [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  originShiftedConnection_ =
      engine::Physics2D::originShifted().Connect([this](engine::Vector2 offset) { OnOriginShifted(offset); });
  if (RunState* run = runState.Get()) {
    run->playerDied.AddListener({this, &CameraRig::OnPlayerDied});
    run->runStarted.AddListener({this, &CameraRig::OnRunStarted});
    run->playerSpawned.AddListener({this, &CameraRig::OnPlayerSpawned});
    run->OnGameModeChanged.AddListener({this, &CameraRig::OnGameModeChanged});
    subscribed_ = true;
  }

  // The full distance means forward framing and 0 means fully mirrored.
  screenXTransitionValue = screenXTransitionDistance;
  ForEachCollectionCamera([](engine::VirtualCamera& c) { SetActive(c, false); });
}

void CameraRig::Start() { ApplyVisuals(); }

// The scene may start before its mode is set: the colours come with the mode.
void CameraRig::OnGameModeChanged(std::shared_ptr<BaseMode> mode) {
  if (mode) ApplyVisuals();
}

void CameraRig::OnDestroy() {
  StopRoutine(movingToNextChunkRoutine);
  Unsubscribe();
}

// Can be called repeatedly: the ids go back to -1 and the flag to false, so a second call finds
// nothing to remove.
void CameraRig::Unsubscribe() {
  if (sceneLoadedConnection_ >= 0) engine::SceneManager::sceneLoaded().Disconnect(sceneLoadedConnection_);
  sceneLoadedConnection_ = -1;
  if (originShiftedConnection_ >= 0) engine::Physics2D::originShifted().Disconnect(originShiftedConnection_);
  originShiftedConnection_ = -1;
  if (!subscribed_) return;
  subscribed_ = false;
  if (RunState* run = runState.Get()) {
    run->playerDied.RemoveListener({this, &CameraRig::OnPlayerDied});
    run->runStarted.RemoveListener({this, &CameraRig::OnRunStarted});
    run->playerSpawned.RemoveListener({this, &CameraRig::OnPlayerSpawned});
    run->OnGameModeChanged.RemoveListener({this, &CameraRig::OnGameModeChanged});
  }
}

void CameraRig::ApplyVisuals() {
  const RunState* run = runState.Get();
  const std::shared_ptr<BaseMode> mode = run ? run->Mode() : nullptr;
  const IModeSettings* settings = mode ? mode->Settings() : nullptr;
  const ModeVisualSettings* visuals = settings ? settings->VisualSettings() : nullptr;
  // Without a mode or visual settings, the colours and effect already in place stay.
  if (!visuals) return;
  progressionScreenSettings.defaultBackgroundColor = visuals->cameraBackgroundColor;
  if (engine::Camera* camera = mainCamera.Get()) camera->SetBackgroundColor(visuals->cameraBackgroundColor);
  // Emptied before the old effect is destroyed, so PauseWorldFx() works on the new effect's
  // systems alone.
  worldFx.clear();
  engine::Transform* parent = worldFXTrans.Get();
  if (!parent) return;
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
  // once.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
  if (const engine::GameObject* effect = visuals->cameraEffectTemplate.Get()) {
    engine::GameObject* made = engine::Instantiate(*effect, parent);
    for (engine::ParticleSystem* p : made->GetComponentsInChildren<engine::ParticleSystem>(true)) worldFx.push_back(p);
  }
}

bool CameraRig::SnapsToGameplay() const {
  const RunState* run = runState.Get();
  const std::shared_ptr<BaseMode> mode = run ? run->Mode() : nullptr;
  if (mode && (mode->GetRunMode() == RunMode::TimedLevel || mode->GetRunMode() == RunMode::Bonus)) return true;
  const ITutorialService* tutorials = Port<ITutorialService>::Current();
  return tutorials && tutorials->IsFirstRunTutorialActive();
}

void CameraRig::SetCameraBlendOverride(engine::CameraBlendOverride callback) {
  engine::CameraBrain::SetBlendOverride(std::move(callback));
}

void CameraRig::SetCameraBlendOverride(bool instant) {
  SetCameraBlendOverride(instant ? engine::CameraBrain::AlwaysBlend(engine::CameraBlendDefinition::CutBlend())
                                 : engine::CameraBlendOverride{});
}

void CameraRig::SetMenuPriority(std::int32_t priority) {
  if (engine::VirtualCamera* camera = menuCam.Get()) camera->SetPriority(priority);
}

void CameraRig::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
  const MenuState* menu = menuState.Get();
  // The choice rests on the scene the menu state requested; the arguments of the load event are
  // not used.
  if (menu && menu->requestedScene == kGameScene) {
    gameObject()->SetActive(true);
    SetCameraBlendOverride(SnapsToGameplay());
    SetMenuPriority(0);
  } else {
    // Any other request cuts straight back to the menu camera at its recorded priority.
    SetCameraBlendOverride(true);
    SetMenuPriority(menuCamStartPrio);
  }
}

void CameraRig::OnRunStarted() {
  SetCameraBlendOverride(SnapsToGameplay());
  SetMenuPriority(0);
}

engine::Rigidbody2D* CameraRig::FollowBody() const { return followBody.Get(); }

void CameraRig::OnPlayerSpawned(Player* player) {
  engine::Rigidbody2D* body = player ? player->Rigidbody() : nullptr;
  followBody = body;
  if (body) {
    const engine::Vector3 p = body->transform()->position();
    // Tested before the flag is cleared below: after a death the last followed point is kept until
    // UpdateFollow() next runs.
    if (!playerIsDead) currentFollowPos = {p.x, p.y};
    // The shift counts travel of this bike only: a bike that appears away
    // from the last followed point has not ridden backwards.
    lastOrigin = {p.x, p.y};
  }
  playerIsDead = false;
  // Ends the previous follow loop, which never finishes by itself, before starting another;
  // without a body, following simply stops.
  StopRoutine(followingPlayer);
  followingPlayer = body ? StartRoutine(FollowPlayer()) : engine::RoutineHandle{};
}

// Both points move by the same offset as the world, so a shift does not look like travel. With the
// bike at x 1000, lastOrigin at 999 and an offset of 1000, they become 0 and -1: still 1 unit
// forward. An unshifted lastOrigin would read as 999 units backwards and mirror the framing at
// once.
void CameraRig::OnOriginShifted(engine::Vector2 offset) {
  currentFollowPos = currentFollowPos - offset;
  lastOrigin = lastOrigin - offset;
}

engine::Routine CameraRig::FollowPlayer() {
  while (true) {
    UpdateFollow();
    co_await engine::NextFrame{};
  }
}

void CameraRig::UpdateFollow() {
  const engine::Rigidbody2D* body = followBody.Get();
  if (!body) return;
  const engine::Vector3 p = body->transform()->position();
  if (engine::Transform* target = camTarget.Get()) target->SetPosition({p.x, p.y, 0.0f});
  currentFollowPos = {p.x, p.y};
  if (!flipScreenXWhenMovingBackward) return;
  const float distance = screenXTransitionDistance;
  // Adds the signed travel since the last frame. With a distance of 3 and a value of 3, riding
  // back 1.5 leaves 1.5, so forward is 0.5; between 0.9 (left) and 0.3 (right) screenX becomes
  // 0.6. The clamp means that turning round takes effect at once, however far the bike rode
  // before.
  screenXTransitionValue = engine::Mathf::Clamp(screenXTransitionValue + (p.x - lastOrigin.x), 0.0f, distance);
  // A distance of zero would divide by zero; it gives the forward framing instead.
  const float forward = distance > 0.0f ? screenXTransitionValue / distance : 1.0f;
  if (engine::FramingTransposer* framing = transposer.Get()) {
    framing->screenX = screenXMovingLeft + forward * (screenXMovingRight - screenXMovingLeft);
  }
  lastOrigin = {p.x, p.y};
}

void CameraRig::OnPlayerDied() {
  // A finished level stops nothing of the bike, which rides on past the
  // line: the camera goes on keeping it in view.
  const RunState* run = runState.Get();
  const RunEndState* end = run ? run->RunEndState() : nullptr;
  // Returns before any state changes, so the follow routine and its body stay in place.
  if (end && end->IsVictorious()) return;
  playerIsDead = true;
  // Clearing the body and stopping the routine leaves camTarget free for a pan to move.
  followBody = nullptr;
  StopRoutine(followingPlayer);
  followingPlayer.Reset();
  screenXTransitionValue = screenXTransitionDistance;
}

void CameraRig::MoveToRespawnPos(engine::Vector3 target, std::function<void()> callback) {
  StopRoutine(movingToNextChunkRoutine);
  movingToNextChunkRoutine = StartRoutine(Pan(target, std::move(callback)));
}

engine::Routine CameraRig::Pan(engine::Vector3 target, std::function<void()> callback) {
  engine::Transform* t = camTarget.Get();
  // With no target transform the pan moves nothing, but still takes its time and calls the
  // callback.
  const engine::Vector3 start = t ? t->position() : target;
  lastOrigin = {target.x, target.y};
  float l = 0.0f;
  // A pan of no length arrives on its first frame.
  const bool instant = !(respawnPanTime > 0.0f);
  const float speed = instant ? 0.0f : 1.0f / respawnPanTime;
  while (l < 1.0f) {
    // With a pan time of 3, a frame of 0.3 seconds adds 0.1. The last step may pass 1, and Clamp01
    // below then lands exactly on the target.
    l = instant ? 1.0f : l + engine::Time::deltaTime() * speed;
    if ((t = camTarget.Get())) t->SetPosition(start + (target - start) * engine::Mathf::Clamp01(l));
    co_await engine::NextFrame{};
  }
  // Cleared before the callback, so IsPanning() is already false inside it, and a new pan started
  // there keeps its own handle.
  movingToNextChunkRoutine.Reset();
  if (callback) callback();
}

// Just the stored value changes; screenX itself follows at the next UpdateFollow() that runs with
// flipScreenXWhenMovingBackward set.
void CameraRig::ResetValuesForGameMode() { screenXTransitionValue = screenXTransitionDistance; }

void CameraRig::ResetSpeedData() { screenXTransitionValue = screenXTransitionDistance; }

void CameraRig::PauseWorldFx(bool shouldPause) {
  for (const auto& ref : worldFx) {
    engine::ParticleSystem* p = ref.Get();
    if (!p) continue;
    if (shouldPause) {
      p->Pause();
    } else {
      p->Play();
    }
  }
}

void CameraRig::ForEachCollectionCamera(const std::function<void(engine::VirtualCamera&)>& action) {
  for (const CollectionScreenCameraMap* map : {&collectionPreviewCams, &collectionShareCams}) {
    for (const auto& [type, camera] : *map) {
      if (engine::VirtualCamera* c = camera.Get()) action(*c);
    }
  }
}

// Turns on all the collection cameras without choosing one; CollectionScreenEnableCamera() does
// that by priority.
void CameraRig::SwitchToCollectionScreen() {
  SetCameraBlendOverride(
      engine::CameraBrain::AlwaysBlend({engine::CameraBlendStyle::EaseInOut, kCollectionBlendSeconds}));
  SetMenuPriority(0);
  ForEachCollectionCamera([](engine::VirtualCamera& c) { SetActive(c, true); });
}

void CameraRig::CollectionScreenEnableCamera(CardType type, bool isPreview) {
  // Levels both maps first, so the camera chosen before, preview or share, loses its lead. If the
  // type has no camera, they all stay at 0.
  ForEachCollectionCamera([](engine::VirtualCamera& c) { c.SetPriority(0); });
  const CollectionScreenCameraMap& map = isPreview ? collectionPreviewCams : collectionShareCams;
  engine::Ref<engine::VirtualCamera> chosen;
  if (map.TryGetValue(type, chosen) && chosen) chosen->SetPriority(kCollectionCameraPriority);
}

// Leaves the blend override alone, so the way back to the menu uses the collection blend unless
// another was installed meanwhile.
void CameraRig::CollectionScreenSwitchToMenu() {
  ForEachCollectionCamera([](engine::VirtualCamera& c) { c.SetPriority(0); });
  SetMenuPriority(menuCamStartPrio);
  ForEachCollectionCamera([](engine::VirtualCamera& c) { SetActive(c, false); });
}

void CameraRig::ProgressionScreenSwitchToPreview() {
  const RunState* run = runState.Get();
  const PlayerState* player = run ? run->PlayerState() : nullptr;
  // Passes null when there is no run or player state.
  progressionScreenSettings.EnableProgressionScreen(player ? player->GetPlayer() : nullptr);
}

void CameraRig::ProgressionScreenSwitchToMenu() {
  const RunState* run = runState.Get();
  const PlayerState* player = run ? run->PlayerState() : nullptr;
  progressionScreenSettings.DisableProgressionScreen(player ? player->GetPlayer() : nullptr);
}

void CameraRig::FadeBackgroundColor(engine::Color target, float seconds) {
  // Two fades would write the colour in turn; the new one starts from whatever colour the old one
  // had reached.
  StopRoutine(backgroundFade_);
  backgroundFade_ = StartRoutine(FadeBackground(target, seconds));
}

engine::Routine CameraRig::FadeBackground(engine::Color target, float seconds) {
  engine::Camera* camera = mainCamera.Get();
  if (!camera) co_return;
  const engine::Color start = camera->backgroundColor();
  // A fade of 0.5 seconds at 0.2 per frame sets fractions 0, 0.4 and 0.8, then leaves the loop.
  // With zero seconds the loop is skipped, so t / seconds never divides by zero.
  for (float t = 0.0f; t < seconds; t += engine::Time::deltaTime()) {
    if ((camera = mainCamera.Get())) camera->SetBackgroundColor(engine::Color::Lerp(start, target, t / seconds));
    co_await engine::NextFrame{};
  }
  // The loop ends before its fraction reaches 1, so the exact target is set here.
  if ((camera = mainCamera.Get())) camera->SetBackgroundColor(target);
}

}  // namespace flipride
