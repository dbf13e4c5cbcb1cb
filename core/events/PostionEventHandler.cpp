/*
 * Adds the offset to a position before raising it; the score overload reuses that path.
 */
#include "core/events/PostionEventHandler.h"

namespace ZK {

void PostionEventHandler::SetPosition(engine::Vector3 position) { onPosition.Raise(position + offset); }

void PostionEventHandler::SetPosition(const ScorePosition& sp) {
  SetPosition(sp.position);
  onInt.Raise(sp.amount);
}

}  // namespace ZK
