/*
 * Accepts a raycast at every point and fills the canvas rectangle, not its own, with the graphic's
 * colour.
 */
#include "engine/ui/ModalBackdrop.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

bool ModalBackdrop::Raycast(Vector2, const Camera*) const { return true; }

void ModalBackdrop::Populate(UIDrawContext& context) {
  const Color c = DrawColor(context.groupAlpha());
  // Full transparency skips the drawing alone; Raycast does not look at the colour, so taps are
  // still taken.
  if (c.a <= 0.0f) return;
  const RectTransform* area = context.canvas().rectTransform();
  if (area == nullptr) return;
  context.FillPolygon(*area->transform(), uigeometry::RectOutline(area->rect()), c);
}

void ModalBackdrop::OnPointerClick(PointerEventData&) {
  if (onTap) onTap();
}

}  // namespace engine
