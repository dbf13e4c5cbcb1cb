/*
 * Covers and uncovers the view by moving one coverage value between 0 and 1 and calling back at
 * the end. FadeIn stores the settings that the following FadeOut reads, so it has to come first.
 * Both take a new number from fadeId_, which their routines compare with their own after waiting.
 */
#include "screens/transition/TransitionScreen.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PopupStack.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

bool IsTargetWorldUnlocked(const TransitionSettings& settings) {
  WorldManager* worlds = WorldManager::Instance();
  return worlds && worlds->IsWorldUnlocked(settings.targetWorld);
}

void TransitionScreen::Awake() {
  // When the claim fails, this object neither installs itself in the port nor touches the cover.
  if (!ClaimPersistentInstance(this)) return;
  Port<ITransitionScreen>::Install(this);
  SetCoverage(coverage_);
}

void TransitionScreen::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void TransitionScreen::SetCoverage(float value) {
  coverage_ = value;
  engine::CanvasGroup* group = cover.Get();
  if (!group) return;
  group->alpha = value;
  group->gameObject()->SetActive(value > 0.0f);
}

void TransitionScreen::OnDestroy() {
  // A fade cut short by the destruction never reaches its own SetFading(false), so the pop-up
  // stack is told here.
  engine::PopupStack::SetTransitionOpen(this, false);
  Port<ITransitionScreen>::Uninstall(this);
  ReleaseInstance(this);
}

void TransitionScreen::FadeIn(const TransitionSettings& settings, std::function<void()> covered) {
  settings_ = settings;
  inTransition_ = true;
  const int id = ++fadeId_;
  StartRoutine(Fade(id, 1.0f, settings.instant, std::move(covered)));
}

void TransitionScreen::FadeOut(std::function<void()> uncovered) {
  const int id = ++fadeId_;
  if (settings_.showWorldNav && !IsTargetWorldUnlocked(settings_)) {
    // This path starts no fade: coverage and inTransition_ stay as they are when the callback
    // comes.
    StartRoutine(HoldThenCall(id, lockedWorldHoldDuration, std::move(uncovered)));
    return;
  }
  StartRoutine(Fade(id, 0.0f, settings_.instant, [this, uncovered] {
    inTransition_ = false;
    if (uncovered) uncovered();
  }));
}

engine::Routine TransitionScreen::Fade(int id, float target, bool instant, std::function<void()> done) {
  SetFading(true);
  if (instant || fadeDuration <= 0.0f) {
    SetCoverage(target);
  } else {
    // With the default 0.3 seconds, a frame of 0.016 seconds moves coverage by about 0.053, so a
    // full fade takes 19 frames. The clamp below lands exactly on the target, which lets the loop
    // compare floats with !=.
    const float step = 1.0f / fadeDuration;
    while (coverage_ != target) {
      co_await engine::NextFrame{};
      // Checked right after the wait, so an outdated fade cannot change coverage again.
      if (id != fadeId_) co_return;
      const float delta = step * engine::Time::unscaledDeltaTime();
      SetCoverage(target > coverage_ ? std::min(target, coverage_ + delta) : std::max(target, coverage_ - delta));
    }
  }
  // Cleared before the callback, so a fade started from it keeps its own fading mark.
  SetFading(false);
  if (done) done();
}

void TransitionScreen::SetFading(bool fading) {
  isFading_ = fading;
  // The menu's waits for an idle screen ask the pop-up stack.
  engine::PopupStack::SetTransitionOpen(this, fading);
}

engine::Routine TransitionScreen::HoldThenCall(int id, float seconds, std::function<void()> done) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (id == fadeId_ && done) done();
}

}  // namespace flipride
