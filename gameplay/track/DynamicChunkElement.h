#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace flipride {

class FeedbackTrigger;
class ModeVisualSettings;

// Base of the elements that a chunk colours when it is created and puts
// back to their start state before a revive (road pieces, gravity fields).
class DynamicChunkElement : public engine::Component {
 public:
  // Local position and rotation when the element was created.
  engine::Vector3 originalPosition = engine::Vector3::zero();
  engine::Quaternion originalRotation = engine::Quaternion::identity();

  template <class V>
  void Fields(V&) {}

  virtual bool AnimateByTrigger() const { return false; }
  virtual bool UsesAnimation() const { return false; }
  // The creation hook; subclasses that override it call the base.
  void Awake() override { SetOrigPositions(); }
  virtual void ResetState();
  virtual void HandleFeedbackTrigger(FeedbackTrigger& /*trigger*/) {}
  virtual void SetVisuals(const ModeVisualSettings* /*settings*/) {}

 protected:
  void SetOrigPositions();
};

}  // namespace flipride
