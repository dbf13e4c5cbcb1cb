#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }

  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

// Base of the components that arrange their children's rectangles: the
// laid-out children are the active ones with a rectangle (in sibling order)
// that do not ignore the layout. The group reports its own size needs
// (min, preferred, flexible per axis) and places the children where its
// subclass says, anchored to its upper-left corner. A change of its size, of
// its children or of their sizes queues a rebuild.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  template <class V>
  void Fields(V& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
  }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  // Queues a rebuild of this group's layout.
  void SetDirty();
  // The UI system's check once a frame: a changed set of laid-out children
  // queues a rebuild.
  void CheckChildren();

 protected:
  float GetTotalMinSize(int axis) const;
  float GetTotalPreferredSize(int axis) const;
  float GetTotalFlexibleSize(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Where content of `requiredSpaceWithoutPadding` starts along an axis, by
  // the padding and the child alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places a child `pos` in from the group's left (axis 0) or top (axis 1)
  // edge, sized `size` (or keeping its size).
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor);
  void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor);
  void CollectChildren();

 private:
  std::uint64_t ChildrenSignature() const;

  std::vector<RectTransform*> rectChildren_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
  std::uint64_t lastSignature_ = 0;
};

}  // namespace engine
