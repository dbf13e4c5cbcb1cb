/*
 * Lays children out in a single row or column, with one pair of routines serving both directions.
 * CalcAlongAxis adds up the children's sizes along the line, or takes the largest across it, and
 * stores the totals; SetChildrenAlongAxis reads those totals back to share out the actual size.
 * The inputs of an axis must therefore be calculated before its layout is set, and both steps must
 * see the same child sizes, which is why they share GetChildSizes and ChildScale.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMath.h"

namespace engine {

using uimath::Get;

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform& child, int axis, bool useScale) const {
  return useScale ? Get(child.transform()->localScale(), axis) : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled counts with its present size as both minimum and
  // preferred, so shortage cannot shrink it.
  if (!controlSize) {
    min = Get(child.sizeDelta(), axis);
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion also applies to uncontrolled children: they get a wider slot but keep their
  // own size within it.
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
  // True when the axis runs across the line of children: a vertical group on axis 0 gives true, on
  // axis 1 false.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = ChildScale(*child, axis, useScale);
    min *= scale;
    preferred *= scale;
    flexible *= scale;
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // Each child added a gap after itself, but n children have n - 1 gaps; an empty group added none
  // to take back.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred from falling below minimum, which the interpolation between the two relies on
  // when sizes are set.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = Get(rectTransform()->rect().size(), axis);
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  // Reversing works on a copy, so the group's own child list keeps its order.
  std::vector<RectTransform*> children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = ChildScale(*child, axis, useScale);
      // Across the line each child is fitted on its own. With an inner size of 200, minimum 50 and
      // preferred 120, a child without flexibility gets 120 and a flexible one 200. The minimum
      // holds even when the padding leaves less.
      const float required = std::clamp(innerSize, min, flexible > 0.0f ? size : std::max(min, preferred));
      const float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(*child, axis, start, required, scale);
      } else {
        // The child keeps its size and is aligned in its slot: 100 wide in a slot of 200 with
        // alignment 0.5, it moves by 50.
        const float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0.0f;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    // Surplus with no flexible child to take it moves the whole line according to the alignment.
    // Otherwise it is split per unit of flexibility: size 400, preferred 300 and total flexibility
    // 2 give 50 per unit.
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else {
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0.0f;
  // When space is short, all children move from preferred towards minimum by the same fraction:
  // with totals of 100 and 300 and a size of 200 it is 0.5. Equal totals would divide by zero, and
  // leave nothing to interpolate.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = ChildScale(*child, axis, useScale);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scale);
    }
    // The slot is advanced by its scaled size, matching the totals, which were summed from scaled
    // values.
    pos += childSize * scale + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
