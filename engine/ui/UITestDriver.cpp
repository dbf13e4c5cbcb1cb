/*
 * Turns a key into a screen point and schedules scripted touches there. Find walks the canvases in
 * drawing order, ScreenCentre settles the layouts and measures the element, and the gesture
 * methods queue press, move and release events for coming frames. `lastFrame_` holds the frame
 * where the latest gesture ends; each new touch gesture starts after it, so calls made in a row
 * play one after another. Busy, and through it Settle, reads the same field.
 */
#include "engine/ui/UITestDriver.h"

#include <algorithm>
#include <array>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// The driver's finger: a touch slot of its own, apart from the mouse.
constexpr int kDriverSlot = 1;

// The match is exact and case-sensitive, against the object name, the text of its Text components
// or the term of its Localize components.
bool Shows(const GameObject& go, std::string_view key) {
  if (go.name() == key) return true;
  for (const Text* t : go.GetComponents<Text>()) {
    if (t->text() == key) return true;
  }
  for (const Localize* l : go.GetComponents<Localize>()) {
    if (l->term() == key) return true;
  }
  return false;
}

// The last match in drawing order is the topmost.
void Collect(const Transform& node, std::string_view key, GameObject*& found) {
  GameObject* go = node.gameObject();
  // An inactive object hides its whole subtree from the search.
  if (!go->activeInHierarchy()) return;
  if (Shows(*go, key)) found = go;
  for (const Transform* child : node.children()) Collect(*child, key, found);
}

struct ScreenBox {
  Vector2 min, max;
};

// Gives the upright box around the element's four corners on screen, or nothing if it has no
// RectTransform or no canvas above it. The root canvas does the conversion.
std::optional<ScreenBox> BoxOf(const GameObject& element) {
  const RectTransform* rect = element.GetComponent<RectTransform>();
  const Canvas* canvas = element.GetComponentInParent<Canvas>(true);
  if (rect == nullptr || canvas == nullptr) return std::nullopt;
  std::array<Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  const Canvas* root = canvas->rootCanvas();
  ScreenBox box{root->WorldToScreen(corners[0]), root->WorldToScreen(corners[0])};
  for (const Vector3& c : corners) {
    const Vector2 s = root->WorldToScreen(c);
    box.min = {std::min(box.min.x, s.x), std::min(box.min.y, s.y)};
    box.max = {std::max(box.max.x, s.x), std::max(box.max.y, s.y)};
  }
  return box;
}

}  // namespace

// The touch source is shared with TouchInput, so the destructor has to remove it there; dropping
// the driver's own pointer would leave it registered.
UITestDriver::UITestDriver(StepFrame step, UITestDriverConfig config)
    : step_(std::move(step)), config_(config), touch_(std::make_shared<ScriptedTouchSource>()) {
  TouchInput::AddSource(touch_);
}

UITestDriver::~UITestDriver() { TouchInput::RemoveSource(touch_); }

GameObject* UITestDriver::Find(std::string_view key) {
  GameObject* found = nullptr;
  for (const Canvas* c : UISystem::DrawOrder()) {
    if (c->isActiveAndEnabled()) Collect(*c->transform(), key, found);
  }
  return found;
}

std::optional<Vector2> UITestDriver::ScreenCentre(const GameObject& element) {
  // Settles pending layouts first, so an element that was just created or resized is measured
  // where it will be drawn.
  UISystem::UpdateLayouts();
  const std::optional<ScreenBox> box = BoxOf(element);
  if (!box) return std::nullopt;
  return (box->min + box->max) * 0.5f;
}

std::optional<Vector2> UITestDriver::ScreenSize(const GameObject& element) {
  UISystem::UpdateLayouts();
  const std::optional<ScreenBox> box = BoxOf(element);
  if (!box) return std::nullopt;
  return box->max - box->min;
}

std::optional<Vector2> UITestDriver::Target(std::string_view key) const {
  const GameObject* element = Find(key);
  return element ? ScreenCentre(*element) : std::nullopt;
}

bool UITestDriver::Click(std::string_view key) { return Hold(key, config_.tapFrames); }

bool UITestDriver::Hold(std::string_view key, int frames) {
  const std::optional<Vector2> at = Target(key);
  if (!at) return false;
  // The earliest start is the next frame, or the one after the previous gesture's release. At
  // frame 10 with the default two tap frames, a first Click presses at 11 and releases at 13; a
  // second one made at once presses at 14. A hold shorter than one frame counts as one.
  const int start = std::max(Time::frameCount() + 1, lastFrame_ + 1);
  touch_->PressAt(start, *at, kDriverSlot);
  lastFrame_ = start + std::max(frames, 1);
  touch_->ReleaseAt(lastFrame_, kDriverSlot);
  return true;
}

bool UITestDriver::Drag(std::string_view key, Vector2 sizes) {
  const GameObject* element = Find(key);
  const std::optional<Vector2> at = element ? ScreenCentre(*element) : std::nullopt;
  if (!at) return false;
  const Vector2 size = *ScreenSize(*element);
  const Vector2 delta{size.x * sizes.x, size.y * sizes.y};
  const int steps = std::max(config_.dragSteps, 1);
  int frame = std::max(Time::frameCount() + 1, lastFrame_ + 1);
  touch_->PressAt(frame, *at, kDriverSlot);
  for (int i = 1; i <= steps; ++i) {
    // Each point is worked out from the start, so rounding doesn't build up and the last step
    // lands on the full distance. For a 120 pixel wide element, `sizes` of (1, 0) and six steps,
    // the finger moves 20 pixels a frame.
    touch_->MoveAt(++frame, *at + delta * (static_cast<float>(i) / static_cast<float>(steps)), kDriverSlot);
  }
  lastFrame_ = frame + 1;
  touch_->ReleaseAt(lastFrame_, kDriverSlot);
  return true;
}

bool UITestDriver::Scroll(std::string_view key, Vector2 notches) {
  const std::optional<Vector2> at = Target(key);
  if (!at) return false;
  EventSystem::PushScroll(*at, notches);
  // A scroll goes straight to the event system without queueing behind pending touches. Raising
  // `lastFrame_` keeps Busy true until the next frame.
  lastFrame_ = std::max(lastFrame_, Time::frameCount() + 1);
  return true;
}

bool UITestDriver::Busy() const { return touch_->pendingCount() > 0 || Time::frameCount() < lastFrame_; }

void UITestDriver::StepFrames(int frames) {
  // Without a step function this does nothing, as calling an empty std::function would throw.
  for (int i = 0; i < frames && step_; ++i) step_();
}

void UITestDriver::Settle(int limit) {
  for (int i = 0; i < limit && Busy() && step_; ++i) step_();
}

}  // namespace engine
