/*
 * Records the element's local pose on Awake and writes it back on ResetState, so the pose stays
 * relative to its parent.
 */
#include "gameplay/track/DynamicChunkElement.h"

#include "engine/object/Transform.h"

namespace flipride {

void DynamicChunkElement::SetOrigPositions() {
  originalPosition = transform()->localPosition();
  originalRotation = transform()->localRotation();
}

void DynamicChunkElement::ResetState() {
  transform()->SetLocalPosition(originalPosition);
  transform()->SetLocalRotation(originalRotation);
}

}  // namespace flipride
