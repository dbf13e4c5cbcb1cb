/*
 * Turns each boolean into exactly one call, OnTrue or OnFalse.
 */
#include "core/events/BooleanEventHandler.h"

namespace ZK {

void BooleanEventHandler::Handle(bool value) {
  if (value) {
    OnTrue();
  } else {
    OnFalse();
  }
}

}  // namespace ZK
