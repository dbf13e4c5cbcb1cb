#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/Ref.h"

namespace engine {

// One step of a feedback player, named from outside it: steps are values
// owned by their player, so a component that works on a step names the
// player and the step's label (empty: the player's first step of type T).
//
//   "particlesFeedback": { "player": {"ref": "launch"}, "label": "Fire" }
template <class T>
struct FeedbackStepRef {
  Ref<FeedbackPlayer> player;
  std::string label;

  template <class V>
  void Fields(V& v) {
    v("player", player);
    v("label", label);
  }

  // The step, or null when the player is gone or holds no such step.
  T* Get() const {
    const FeedbackPlayer* owner = player.Get();
    if (owner == nullptr) return nullptr;
    for (T* step : owner->GetFeedbacksOfType<T>()) {
      if (label.empty() || step->label == label) return step;
    }
    return nullptr;
  }
};

}  // namespace engine
