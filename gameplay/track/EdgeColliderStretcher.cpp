/*
 * Samples the anchors on enable and on each physics step, turns them into points in this object's
 * own space and compares the chain's total length with the one last applied. The points reach the
 * edge collider only when that length has changed enough.
 */
#include "gameplay/track/EdgeColliderStretcher.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/EdgeCollider2D.h"

namespace flipride {

void EdgeColliderStretcher::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void EdgeColliderStretcher::OnEnable() {
  _points.assign(anchorsInOrder.size(), engine::Vector2{});
  UpdatePoints();
}

void EdgeColliderStretcher::FixedUpdate() { UpdatePoints(); }

void EdgeColliderStretcher::UpdatePoints() {
  if (_points.size() != anchorsInOrder.size()) _points.assign(anchorsInOrder.size(), engine::Vector2{});
  for (size_t i = 0; i < anchorsInOrder.size(); ++i) {
    // A destroyed anchor keeps its last point.
    if (const engine::Transform* a = anchorsInOrder[i].Get()) {
      _points[i] = engine::Vector2(transform()->InverseTransformPoint(a->position()));
    }
  }
  float length = 0.0f;
  for (size_t i = 1; i < _points.size(); ++i) length += engine::Vector2::Distance(_points[i - 1], _points[i]);
  // lastLength moves only past the tolerance, so slow drift adds up: two steps of 0.002 make 0.004
  // and trigger an update, though neither would alone.
  if (std::fabs(length - lastLength) <= kLengthTolerance) return;
  if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetPoints(_points);
  lastLength = length;
}

}  // namespace flipride
