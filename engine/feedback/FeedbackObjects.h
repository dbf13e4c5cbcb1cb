#pragma once

#include <string>

#include "engine/feedback/FeedbackStep.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;

// Makes a copy of `particlesPrefab` at each play: at the owner's position
// (or the play's), turned like the owner, in the scene; the copy is on its
// own from then on (an explosion that outlives the bike).
class FeedbackParticlesInstantiation : public FeedbackStep {
 public:
  Ref<GameObject> particlesPrefab;
  bool atPlayPosition = false;
  Vector3 offset{0.0f, 0.0f, 0.0f};

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("particlesPrefab", particlesPrefab);
    v("atPlayPosition", atPlayPosition);
    v("offset", offset);
  }

  std::string DefaultLabel() const override { return "Particles Instantiation"; }
  // The copy made by the latest play (empty once destroyed).
  GameObject* lastInstance() const { return lastInstance_.Get(); }

 protected:
  void CustomPlay(Vector3 position, float intensity) override;

 private:
  Ref<GameObject> lastInstance_;
};

// Switches an object on or off at each play (hides the bike's model when
// its wreck takes over).
class FeedbackSetActive : public FeedbackStep {
 public:
  Ref<GameObject> target;
  bool activeState = false;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("target", target);
    v("activeState", activeState);
  }

  std::string DefaultLabel() const override { return "Set Active"; }

 protected:
  void CustomPlay(Vector3 position, float intensity) override;
};

}  // namespace engine
