/*
 * Finds the rectangle on the component's own object and the canvas by a parent search, afresh on
 * each call.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* UIBehaviour::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

}  // namespace engine
