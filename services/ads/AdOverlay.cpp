#include "services/ads/AdOverlay.h"

#include <cmath>

#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace flipride {

namespace {
constexpr float kAboveEverything = 1000.0f;
constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHintColor{0.75f, 0.8f, 0.9f, 1.0f};
}  // namespace

void AdOverlayView::Begin(AdKind kind, std::string placement, std::function<void(bool completed)> closed) {
  kind_ = kind;
  placement_ = std::move(placement);
  closed_ = std::move(closed);
  // Needed before the first Update: with the default 0.0, all the time since start-up would count
  // as elapsed.
  startedAt_ = engine::Time::realtimeSinceStartupAsDouble();
  SetSortingOrder(32767);
}

float AdOverlayView::duration() const {
  switch (kind_) {
    case AdKind::Rewarded:
      return REWARDED_SECONDS;
    case AdKind::CrossPromo:
      return CROSS_PROMO_SECONDS;
    case AdKind::Interstitial:
      break;
  }
  return INTERSTITIAL_SECONDS;
}

int AdOverlayView::secondsLeft() const {
  const double left = duration() - (engine::Time::realtimeSinceStartupAsDouble() - startedAt_);
  // A rewarded video 3.2 s in has 6.8 s left and shows 7. A frame past the end gives 0, not a
  // negative number.
  return left <= 0.0 ? 0 : static_cast<int>(std::ceil(left));
}

std::string AdOverlayView::Title() const {
  switch (kind_) {
    case AdKind::Rewarded:
      return "Rewarded video";
    case AdKind::CrossPromo:
      return "Another game of ours";
    case AdKind::Interstitial:
      break;
  }
  return "Advertisement";
}

std::string AdOverlayView::Hint() const {
  const std::string left = std::to_string(secondsLeft()) + " s";
  return skippable() ? "Tap to skip - " + left : "Closes in " + left;
}

void AdOverlayView::Update() {
  if (done_) return;
  if (skippable() && engine::TouchInput::GetFingerDown()) {
    Close();
    return;
  }
  if (engine::Time::realtimeSinceStartupAsDouble() - startedAt_ >= duration()) Close();
}

void AdOverlayView::Close() {
  // Set first, so an Update that still arrives after this cannot close a second time.
  done_ = true;
  // Both ways count as completed: a skip of the rewarded video is a watch.
  std::function<void(bool)> closed = std::move(closed_);
  // The callback now sits in a local, so calling it last does not depend on a member of the
  // destroyed view.
  closed_ = nullptr;
  engine::Object::Destroy(gameObject());
  if (closed) closed(true);
}

engine::Rect AdOverlayView::bounds() const {
  return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void AdOverlayView::Render(engine::DrawContext& context) {
  // Only its own camera draws it: over the game's, once.
  if (&context.camera() != gameObject()->GetComponent<engine::Camera>()) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Two triangles, 0-1-2 and 0-2-3, share a diagonal and fill the screen.
  context.Geometry(
      {{{0.0f, 0.0f}, COVER_COLOR}, {{w, 0.0f}, COVER_COLOR}, {{w, h}, COVER_COLOR}, {{0.0f, h}, COVER_COLOR}},
      {0, 1, 2, 0, 2, 3}, COVER_COLOR);
  context.ScreenText({w * 0.5f, h * 0.55f}, Title(), 40, engine::TextAnchor::MiddleCenter, kTextColor);
  context.ScreenText({w * 0.5f, h * 0.45f}, Hint(), 24, engine::TextAnchor::MiddleCenter, kHintColor);
}

void AdOverlayPresenter::Present(AdKind kind, const std::string& placement, std::function<void(bool)> closed) {
  engine::GameObject* object = engine::GameObject::Create("Ad Overlay");
  object->SetLayer(AdOverlayView::LAYER);
  engine::Object::DontDestroyOnLoad(object);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetDepth(kAboveEverything);
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  // Limits this camera to the overlay's layer. The shift is unsigned because bit 31 is the sign
  // bit of an int.
  camera->SetCullingMask(static_cast<int>(1u << AdOverlayView::LAYER));
  object->AddComponent<AdOverlayView>()->Begin(kind, placement, std::move(closed));
}

}  // namespace flipride
