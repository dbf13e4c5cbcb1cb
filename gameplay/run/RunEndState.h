/*
 * Records a run's outcome as two values that are cleared together; the queries read endState
 * alone, so deathReason has no say in whether a run ended.
 */
#pragma once

#include "engine/asset/Asset.h"
#include "gameplay/run/DeathReason.h"
#include "gameplay/run/EndState.h"

namespace flipride {

// How the run ended; None/None while it goes on.
class RunEndState : public engine::Asset {
 public:
  EndState endState = EndState::None;
  DeathReason deathReason = DeathReason::None;

  template <class V>
  void Fields(V& v) {
    v("endState", endState, engine::FieldFlags::NoConfig);
    v("deathReason", deathReason, engine::FieldFlags::NoConfig);
  }

  bool DidEnd() const { return endState != EndState::None; }
  bool IsDefeated() const { return endState == EndState::Defeat; }
  bool IsVictorious() const { return endState == EndState::Victory; }
  // RunState calls this for fresh statistics and again when a revive resumes the run, so DidEnd
  // can go back to false.
  void Reset() {
    endState = EndState::None;
    deathReason = DeathReason::None;
  }
};

}  // namespace flipride
