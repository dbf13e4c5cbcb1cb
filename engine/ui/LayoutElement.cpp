/*
 * Stores hand-set layout values and queues a rebuild when a setter really changes one, so setting
 * the same value again costs no layout work.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
  if (layoutPriority_ == v) return;
  layoutPriority_ = v;
  SetDirty();
}

void LayoutElement::SetDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
