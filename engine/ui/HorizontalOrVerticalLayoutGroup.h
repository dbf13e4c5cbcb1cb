#pragma once

#include "engine/asset/Fields.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (or column): each gets its preferred size (between its
// minimum and its preferred size when space is short), flexible children
// share the surplus, and `spacing` separates them. With `childControlWidth`
// (height) the group sets the children's sizes along that axis; with
// `childForceExpandWidth` (height) every child counts as flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
    v("childScaleWidth", childScaleWidth);
    v("childScaleHeight", childScaleHeight);
    v("reverseArrangement", reverseArrangement);
  }

  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min,
                     float& preferred, float& flexible) const;
  float ChildScale(const RectTransform& child, int axis, bool useScale) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine
