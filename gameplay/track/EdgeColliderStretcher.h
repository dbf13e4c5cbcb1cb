#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class EdgeCollider2D;
class Transform;
}  // namespace engine

namespace flipride {

// Keeps an edge collider's points on a chain of anchors that may move. The
// collider is only rebuilt when the chain's length really changes.
class EdgeColliderStretcher : public engine::Component {
 public:
  static constexpr float kLengthTolerance = 0.003f;

  void OnEnable() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::CloneContext& context) override;

  engine::Ref<engine::EdgeCollider2D> edgeCollider;
  std::vector<engine::Ref<engine::Transform>> anchorsInOrder;

  float LastLength() const { return lastLength; }

  template <class V>
  void Fields(V& v) {
    v("edgeCollider", edgeCollider);
    v("anchorsInOrder", anchorsInOrder);
  }

 private:
  void UpdatePoints();

  std::vector<engine::Vector2> _points;
  float lastLength = 0.0f;
};

}  // namespace flipride
