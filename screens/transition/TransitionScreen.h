#pragma once

#include <functional>

#include "core/util/SingletonInstance.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/routine/Routine.h"
#include "gameplay/boot/ScreensPorts.h"
#include "gameplay/boot/TransitionSettings.h"

namespace flipride {

// The world manager reports the settings' target world as unlocked.
bool IsTargetWorldUnlocked(const TransitionSettings& settings);

// The persistent screen that covers the view during scene changes: a fade
// over `fadeDuration` seconds of real time (at once when instant). The scene
// switcher runs its routines on it. It keeps its object across scene loads
// and installs itself as the game's transition screen.
class TransitionScreen : public engine::Component,
                         public ITransitionScreen,
                         public ZK::SingletonInstance<TransitionScreen> {
 public:
  float fadeDuration = 0.3f;
  // How long a locked world's navigation stays up before the fade-out's
  // callback comes.
  float lockedWorldHoldDuration = 1.0f;
  // What is drawn over everything while covering: its alpha is the
  // coverage, and it is switched off while the view is clear.
  engine::Ref<engine::CanvasGroup> cover;

  template <class V>
  void Fields(V& v) {
    v("fadeDuration", fadeDuration, engine::FieldFlags::NonNegative);
    v("lockedWorldHoldDuration", lockedWorldHoldDuration, engine::FieldFlags::NonNegative);
    v("cover", cover);
  }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void FadeIn(const TransitionSettings& settings, std::function<void()> covered) override;
  void FadeOut(std::function<void()> uncovered) override;
  bool IsFading() const override { return isFading_; }
  engine::Component* RoutineRunner() override { return this; }

  // 0 = view clear, 1 = covered.
  float coverage() const { return coverage_; }
  const TransitionSettings& settings() const { return settings_; }
  // A transition was marked by the last FadeIn and not yet uncovered.
  bool inTransition() const { return inTransition_; }

 private:
  engine::Routine Fade(int id, float target, bool instant, std::function<void()> done);
  engine::Routine HoldThenCall(int id, float seconds, std::function<void()> done);
  void SetCoverage(float value);
  void SetFading(bool fading);

  TransitionSettings settings_;
  // Each fade's number; a fade that is no longer the latest ends without
  // calling back.
  int fadeId_ = 0;
  float coverage_ = 0.0f;
  bool isFading_ = false;
  bool inTransition_ = false;
};

}  // namespace flipride
