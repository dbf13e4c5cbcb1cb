#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace flipride {

// Keeps its object at another object's x; its height stays put while the
// other's rise since the start is inside a dead zone (from
// `maxYDistanceDownBeforeFollow` to `maxYDistanceBeforeFollow`), and beyond
// it follows the excess, within [`minYOffset`, `maxYOffset`] of the start.
class SameXCoordinateAsOther : public engine::Component {
 public:
  float maxYDistanceBeforeFollow = 5.0f;
  float maxYDistanceDownBeforeFollow = 2.0f;
  float maxYOffset = 20.0f;
  float minYOffset = -10.0f;
  engine::Ref<engine::Transform> otherTransform;

  template <class V>
  void Fields(V& v) {
    v("maxYDistanceBeforeFollow", maxYDistanceBeforeFollow);
    v("maxYDistanceDownBeforeFollow", maxYDistanceDownBeforeFollow);
    v("maxYOffset", maxYOffset);
    v("minYOffset", minYOffset);
    v("otherTransform", otherTransform);
  }

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;

  float startY() const { return startY_; }
  float startYOffset() const { return startYOffset_; }
  float targetStartY() const { return targetStartY_; }

 private:
  float startY_ = 0.0f;
  float startYOffset_ = 0.0f;
  float targetStartY_ = 0.0f;
};

}  // namespace flipride
