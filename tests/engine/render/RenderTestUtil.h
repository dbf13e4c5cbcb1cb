/*
 * Gives render tests a ready scene: building the fixture sets the screen, the backend and the
 * sorting layers, then creates a main camera with a black background. A test adds its objects,
 * calls frame() to step the engine once, and reads the recorded draw commands from the null
 * backend.
 */
#pragma once

#include <string>

#include "engine/loop/HeadlessEngine.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"

namespace rendertest {

// A headless engine with the null backend and a main camera at the origin
// (orthographic size 5 on the 540x960 screen: 96 pixels per unit).
class RenderFixture {
 public:
  RenderFixture() {
    engine::Screen::SetResolution(540, 960, false);
    engine::RenderSystem::SetBackend(nullptr);
    engine::SortingLayers::ResetToDefault();
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera = go->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::black());
  }
  ~RenderFixture() { engine::SortingLayers::ResetToDefault(); }

  engine::ShapeRenderer* Shape(const std::string& name, engine::Vector3 position,
                               engine::Color color = engine::Color::white()) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<engine::ShapeRenderer>();
    r->SetColor(color);
    return r;
  }

  // Steps a new frame at each call, so two calls in one expression look at two different frames.
  const engine::NullRenderBackend& frame() {
    headless.StepFrame();
    return engine::RenderSystem::nullBackend();
  }

  // Members are built before the constructor body runs, so the engine exists before the first
  // GameObject is created; it is also destroyed after the destructor body.
  engine::HeadlessEngine headless;
  engine::Camera* camera = nullptr;
};

}  // namespace rendertest
