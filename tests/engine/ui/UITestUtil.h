#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"

namespace uitest {

// A headless engine with a screen-overlay canvas over the default 540 x 960
// screen, an event system fed by a scripted touch source, and the fixed
// metrics font.
struct UIFixture {
  engine::HeadlessEngine headless;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
  std::shared_ptr<engine::ScriptedTouchSource> touch = std::make_shared<engine::ScriptedTouchSource>();

  UIFixture() {
    engine::Screen::ResetForTests();
    engine::Font::SetBackend(std::make_shared<engine::FixedMetricsFont>());
    engine::GameObject* c = engine::GameObject::Create("Canvas");
    c->AddComponent<engine::RectTransform>();
    canvas = c->AddComponent<engine::Canvas>();
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::TouchInput::AddSource(touch);
    engine::UISystem::UpdateLayouts();
  }
  ~UIFixture() { engine::Font::SetBackend(nullptr); }

  // A child rectangle: anchors, pivot, anchored position and size.
  static engine::RectTransform* RectIn(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                       engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
  }
  // Centred in the parent.
  static engine::RectTransform* Centered(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                         engine::Vector2 position = {0, 0}) {
    return RectIn(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  engine::Transform* root() const { return canvas->transform(); }

  // Press at a screen point on the next frame and release `frames` later.
  void Tap(engine::Vector2 at, int frames = 2) {
    touch->Press(at);
    headless.StepFrame();
    for (int i = 0; i < frames; ++i) headless.StepFrame();
    touch->Release();
    headless.StepFrame();
  }
};

inline std::array<engine::Vector3, 4> Corners(const engine::RectTransform& rt) {
  std::array<engine::Vector3, 4> c;
  rt.GetWorldCorners(c);
  return c;
}

}  // namespace uitest
