#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/physics/OriginShiftListener.h"
#include "gameplay/track/feedback/BaseRoadFeedback.h"

namespace engine {
class Transform;
}

namespace flipride {

// Moves a road element's body from its start by `movement` (or onto
// `moveTarget`) and, with `autoResetTime`, back again. Start and end are
// world positions: a shift of the world's origin moves them with it.
class RoadPositionFeedback : public BaseRoadFeedback {
 public:
  static constexpr const char* kLogCategory = "Road Position";

  engine::Ref<engine::Transform> moveTarget;
  engine::Vector2 movement{1.0f, 1.0f};
  bool DeterminePositionsOnPlay = false;
  engine::Vector2 startPosition;
  engine::Vector2 endPosition;

  template <class V>
  void Fields(V& v) {
    BaseRoadFeedback::Fields(v);
    v("moveTarget", moveTarget);
    v("movement", movement);
    BaseRoadFeedback::TimingFields(v);
    v("DeterminePositionsOnPlay", DeterminePositionsOnPlay);
    v("startPosition", startPosition, engine::FieldFlags::NoConfig);
    v("endPosition", endPosition, engine::FieldFlags::NoConfig);
  }

  bool moveTargetNull() const { return !moveTarget; }
  // Start and end from the body's position now.
  virtual void DeterminePositions();
  std::string DefaultLabel() const override { return "Road Position"; }
  void OnDestroy() override;

 protected:
  void Initialization() override;
  const char* LogCategory() const override { return kLogCategory; }
  bool DeterminesOnPlay() const override { return DeterminePositionsOnPlay; }
  void Determine() override { DeterminePositions(); }
  void BeginBlend(bool outward) override;
  void ApplyBlend(bool outward, float k) override;
  void PutBack() override;

 private:
  engine::OriginShiftListener originShift_;
};

}  // namespace flipride
