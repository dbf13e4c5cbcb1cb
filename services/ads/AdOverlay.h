#pragma once

#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "services/platform/LocalAdsSdk.h"

namespace flipride {

// The window's stand-in for a full-screen ad: a dark cover over the whole
// screen with a title and a countdown, drawn by a camera of its own above
// every other. An interstitial closes by itself after INTERSTITIAL_SECONDS;
// a rewarded video runs REWARDED_SECONDS and a press skips it, counting as
// watched. Times are real seconds, so a paused game does not hold it.
class AdOverlayView : public engine::Renderer {
 public:
  static constexpr float INTERSTITIAL_SECONDS = 3.0f;
  static constexpr float REWARDED_SECONDS = 10.0f;
  static constexpr float CROSS_PROMO_SECONDS = 3.0f;
  static constexpr int LAYER = 31;
  static constexpr engine::Color COVER_COLOR{0.05f, 0.06f, 0.1f, 1.0f};

  void Begin(AdKind kind, std::string placement, std::function<void(bool completed)> closed);

  AdKind kind() const { return kind_; }
  float duration() const;
  bool skippable() const { return kind_ == AdKind::Rewarded; }
  // Whole seconds left, rounded up.
  int secondsLeft() const;
  std::string Title() const;
  std::string Hint() const;

  void Update() override;
  engine::Rect bounds() const override;
  bool alwaysVisible() const override { return true; }
  void Render(engine::DrawContext& context) override;

 private:
  void Close();

  AdKind kind_ = AdKind::Interstitial;
  std::string placement_;
  double startedAt_ = 0.0;
  std::function<void(bool)> closed_;
  bool done_ = false;
};

// Presents each ad as an AdOverlayView on an object of its own that
// outlives scene loads and goes when the ad closes.
class AdOverlayPresenter : public IAdPresenter {
 public:
  void Present(AdKind kind, const std::string& placement, std::function<void(bool completed)> closed) override;
};

}  // namespace flipride
