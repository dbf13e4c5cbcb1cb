/*
 * Lets a bool choose between raising the active and the inactive colour.
 */
#include "presentation/effects/SetColor.h"

namespace flipride {

void SetColor::SetActive(bool set) {
  if (set) {
    SetActive();
  } else {
    SetInactive();
  }
}

}  // namespace flipride
