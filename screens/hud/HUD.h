#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "gameplay/run/ports/ScreensPorts.h"

namespace flipride {

class RevivePopup;
class RunState;

// The in-run HUD of the game scene, as far as the run needs it: where the
// jump-score texts start and fly to, the score counter, and the revive
// popup, which it opens `revivePopupDelay` seconds of scaled time after a
// revive offer.
class HUD : public engine::Component, public IScoreHud {
 public:
  engine::Ref<flipride::RunState> runState;
  engine::Ref<engine::Transform> jumpScoreTextOrigin;
  engine::Ref<engine::Transform> jumpScoreEndlessTextEnd;
  engine::Ref<engine::Transform> jumpScoreLevelTextEnd;
  engine::Ref<engine::Component> scoreDisplay;
  engine::Ref<RevivePopup> revivePopup;
  float revivePopupDelay = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("jumpScoreTextOrigin", jumpScoreTextOrigin);
    v("jumpScoreEndlessTextEnd", jumpScoreEndlessTextEnd);
    v("jumpScoreLevelTextEnd", jumpScoreLevelTextEnd);
    v("scoreDisplay", scoreDisplay);
    v("revivePopup", revivePopup);
    v("revivePopupDelay", revivePopupDelay, engine::FieldFlags::NonNegative);
  }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  engine::Transform* JumpScoreTextOrigin() const override { return jumpScoreTextOrigin.Get(); }
  engine::Transform* JumpScoreEndlessTextEnd() const override { return jumpScoreEndlessTextEnd.Get(); }
  engine::Transform* JumpScoreLevelTextEnd() const override { return jumpScoreLevelTextEnd.Get(); }
  engine::Component* ScoreDisplay() const override { return scoreDisplay.Get(); }

 private:
  void OnRevivePrompted();
  engine::Routine OpenRevivePopup(float delay);

  bool subscribed_ = false;
};

}  // namespace flipride
