#pragma once

#include "core/events/ScorePosition.h"
#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace ZK {

// Passes a place in the world on to scene events, moved by `offset`: a
// score shown where it was made, for instance. (The type's name is spelled
// as scene files know it.)
class PostionEventHandler : public engine::Component {
 public:
  Vector3Event onPosition;
  IntEvent onInt;
  engine::Vector3 offset;

  // Raises `onPosition` with position + offset.
  void SetPosition(engine::Vector3 position);
  // The same with the score's place, then `onInt` with its amount.
  void SetPosition(const ScorePosition& sp);

  template <class V>
  void Fields(V& v) {
    v("offset", offset);
  }
};

}  // namespace ZK
