#pragma once

#include <functional>
#include <string>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FramingTransposer.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/boot/MenuState.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/player/Player.h"
#include "gameplay/run/IRunSceneHost.h"

namespace camtest {

// A binary fraction of a second, so that pans and cool-downs add up exactly.
constexpr double kFrame = 0.125;

// The game scene's side of a revive: the chunk start and the camera pan of
// the rig.
class RigSceneHost : public engine::Component, public flipride::IRunSceneHost {
 public:
  flipride::CameraRig* rig = nullptr;
  flipride::IChunkTracker* RunChunkTracker() override { return nullptr; }
  int CurrentChunkIndex() const override { return 0; }
  engine::Vector3 GetCurrentChunkStartPoint() const override { return {10.0f, 2.0f, 0.0f}; }
  void ResetCurrentChunk() override {}
  void MoveToRespawnPos(engine::Vector3 position, std::function<void()> done) override {
    rig->MoveToRespawnPos(position, std::move(done));
  }
  void ResetValuesForGameMode() override { rig->ResetValuesForGameMode(); }
};

// The game scene's cameras made in code: a main camera with its brain, a
// menu camera (priority 20) and the gameplay camera (priority 10, framing
// the rig's target at screen x 0.3), and the rig over them, initialised.
class CameraRigFixture {
 public:
  CameraRigFixture() : headless(kFrame) {
    engine::Screen::SetResolution(540, 960, false);
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->SetTag(engine::Camera::kMainCameraTag);
    camera = main->AddComponent<engine::Camera>();
    brain = main->AddComponent<engine::CameraBrain>();
    brain->defaultBlend = {engine::CameraBlendStyle::Linear, 1.0f};

    target = engine::GameObject::Create("CamTarget")->transform();
    menuCam = Vcam("Menu Camera", 20);
    menuCam->transform()->SetPosition({-50.0f, 0.0f, -10.0f});
    gameplayCam = Vcam("Gameplay Camera", 10);
    gameplayCam->SetFollow(target);
    framing = gameplayCam->gameObject()->AddComponent<engine::FramingTransposer>();
    framing->screenX = 0.3f;

    rig = engine::GameObject::Create("CameraRig")->AddComponent<flipride::CameraRig>();
    rig->menuState = &menu;
    rig->runState = &run.state;
    rig->mainCamera = camera;
    rig->defaultCam = gameplayCam;
    rig->menuCam = menuCam;
    rig->camTarget = target;
    rig->flipScreenXWhenMovingBackward = true;
  }

  engine::VirtualCamera* Vcam(const std::string& name, int priority) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* c = go->AddComponent<engine::VirtualCamera>();
    c->priority = priority;
    c->orthographicSize = 8.0f;
    return c;
  }

  // A bike at `position` that stays where it is put; raises playerSpawned
  // as the game manager does.
  flipride::Player* SpawnBike(engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create("Bike");
    go->transform()->SetPosition(position);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* player = go->AddComponent<flipride::Player>();
    player->rigidbody = body;
    player->SetEnabled(false);  // its own frame checks are not under test
    run.player.SetPlayer(player);
    run.state.playerSpawned.Raise(player);
    bike = go;
    return player;
  }

  void MoveBike(float dx, float dy = 0.0f) {
    const engine::Vector3 p = bike->transform()->position();
    bike->transform()->SetPosition({p.x + dx, p.y + dy, p.z});
  }

  // Where the main camera shows a world point, in viewport fractions.
  engine::Vector3 Seen(engine::Vector3 world) const { return camera->WorldToViewportPoint(world); }
  std::string Live() const {
    return brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->name() : std::string("none");
  }

  engine::HeadlessEngine headless;
  runtest::RunRig run;
  flipride::MenuState menu;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::Transform* target = nullptr;
  engine::VirtualCamera* menuCam = nullptr;
  engine::VirtualCamera* gameplayCam = nullptr;
  engine::FramingTransposer* framing = nullptr;
  flipride::CameraRig* rig = nullptr;
  engine::GameObject* bike = nullptr;
};

}  // namespace camtest
