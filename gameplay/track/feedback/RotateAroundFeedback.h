#pragma once

#include "engine/feedback/FeedbackRotation.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/OriginShiftListener.h"

namespace flipride {

// The package's rotation step turned around a pivot: the target swings
// around `rotateAroundPoint`'s world position, turning as it goes, from the
// position and rotation it had when the turn started. That position is a
// world position: a shift of the world's origin moves it with it.
class RotateAroundFeedback : public engine::FeedbackRotation {
 public:
  engine::Ref<engine::Transform> rotateAroundPoint;
  engine::Vector3 initialPosition;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackRotation::Fields(v);
    v("rotateAroundPoint", rotateAroundPoint);
    v("initialPosition", initialPosition, engine::FieldFlags::NoConfig);
  }

  std::string DefaultLabel() const override { return "Rotate Around"; }
  void OnDestroy() override { originShift_.Stop(); }

 protected:
  void Initialization() override;
  void GetInitialRotation() override;
  void ApplyRotation(float percent) override;

 private:
  engine::OriginShiftListener originShift_;
};

}  // namespace flipride
