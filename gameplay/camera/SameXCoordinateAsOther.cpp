/*
 * Copies another object's x each frame and lets its own height follow only beyond a dead zone.
 * Start records both starting heights, and Update measures every later move against them.
 */
#include "gameplay/camera/SameXCoordinateAsOther.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

namespace flipride {

void SameXCoordinateAsOther::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void SameXCoordinateAsOther::Start() {
  startY_ = transform()->position().y;
  const engine::Transform* other = otherTransform.Get();
  if (!other) return;
  targetStartY_ = other->position().y;
  startYOffset_ = targetStartY_ - startY_;
}

void SameXCoordinateAsOther::Update() {
  const engine::Transform* other = otherTransform.Get();
  if (!other) return;
  const engine::Vector3 o3 = other->position();
  // The starting heights cancel out, leaving the other's height minus its own at the start.
  const float rise = (o3.y - startY_) - startYOffset_;
  const auto follow = [this](float excess) {
    return engine::Mathf::Clamp(startY_ + excess, startY_ + minYOffset, startY_ + maxYOffset);
  };
  float y = startY_;
  if (rise >= maxYDistanceBeforeFollow) {
    // Only the excess counts, so the height doesn't jump at the threshold: a rise of 7 with a
    // threshold of 5 moves it up 2.
    y = follow(rise - maxYDistanceBeforeFollow);
  } else if (rise <= maxYDistanceDownBeforeFollow) {
    y = follow(rise - maxYDistanceDownBeforeFollow);
  }
  transform()->SetPosition({o3.x, y, transform()->position().z});
}

}  // namespace flipride
