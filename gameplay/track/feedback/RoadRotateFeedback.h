#pragma once

#include "gameplay/track/feedback/BaseRoadFeedback.h"

namespace flipride {

// Turns a road element's body by `rotation` degrees from its start and,
// with `autoResetTime`, back again. Rotations are set at once on the step.
class RoadRotateFeedback : public BaseRoadFeedback {
 public:
  static constexpr const char* kLogCategory = "Road Rotate";

  float rotation = 0.0f;
  bool DetermineRotationsOnPlay = false;
  float startRotation = 0.0f;
  float endRotation = 0.0f;

  template <class V>
  void Fields(V& v) {
    BaseRoadFeedback::Fields(v);
    v("rotation", rotation);
    BaseRoadFeedback::TimingFields(v);
    v("DetermineRotationsOnPlay", DetermineRotationsOnPlay);
    v("startRotation", startRotation, engine::FieldFlags::NoConfig);
    v("endRotation", endRotation, engine::FieldFlags::NoConfig);
  }

  // Start and end from the body's rotation now.
  virtual void DetermineRotations();
  std::string DefaultLabel() const override { return "Road Rotate"; }

 protected:
  const char* LogCategory() const override { return kLogCategory; }
  bool DeterminesOnPlay() const override { return DetermineRotationsOnPlay; }
  void Determine() override { DetermineRotations(); }
  void ApplyBlend(bool outward, float k) override;
  void PutBack() override;
};

}  // namespace flipride
