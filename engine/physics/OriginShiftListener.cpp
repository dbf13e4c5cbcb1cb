/*
 * Keeps at most one subscription to origin shifts: Listen drops the previous one first, and -1
 * marks that none is held.
 */
#include "engine/physics/OriginShiftListener.h"

#include <utility>

#include "engine/physics/Physics2D.h"

namespace engine {

void OriginShiftListener::Listen(std::function<void(Vector2)> onShift) {
  Stop();
  connection_ = Physics2D::originShifted().Connect(std::move(onShift));
}

void OriginShiftListener::Stop() {
  if (connection_ >= 0) Physics2D::originShifted().Disconnect(connection_);
  connection_ = -1;
}

}  // namespace engine
