/*
 * Gathers the children that take part in a layout, holds the group's total sizes per axis and
 * turns positions measured from the upper-left corner into anchored positions. A rebuild first
 * calls CalculateLayoutInputHorizontal, which refreshes the child list that later steps can use.
 * Between rebuilds, CheckChildren compares a signature of the children to notice additions,
 * removals and reordering.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UISystem.h"

namespace engine {

using uimath::Get;
using uimath::Set;

namespace {

// Disabled elements do not count, and one enabled element with the flag set is enough.
bool IgnoresLayout(const GameObject& go) {
  for (LayoutElement* e : go.GetComponents<LayoutElement>()) {
    if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace

void LayoutGroup::OnEnable() {
  UISystem::Register(this);
  // Taken here so that the next CheckChildren does not queue a second rebuild for an unchanged
  // set.
  lastSignature_ = ChildrenSignature();
  SetDirty();
}

void LayoutGroup::OnDisable() {
  UISystem::Unregister(this);
  SetDirty();
}

void LayoutGroup::SetDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  const Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeInHierarchy() || IgnoresLayout(*child)) continue;
    if (RectTransform* rt = child->GetComponent<RectTransform>()) rectChildren_.push_back(rt);
  }
}

std::uint64_t LayoutGroup::ChildrenSignature() const {
  std::uint64_t h = 1469598103934665603ull;
  const Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    const GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeInHierarchy() || IgnoresLayout(*child)) continue;
    // Multiplying after each xor makes the order count, so swapping two siblings also changes the
    // signature. The filter above must match the one in CollectChildren.
    h = (h ^ static_cast<std::uint64_t>(child->GetInstanceID())) * 1099511628211ull;
  }
  return h;
}

void LayoutGroup::CheckChildren() {
  const std::uint64_t signature = ChildrenSignature();
  if (signature == lastSignature_) return;
  lastSignature_ = signature;
  SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  // The vertical totals stay as they are here; they are replaced through SetLayoutInputForAxis
  // with axis 1.
  totalMin_.x = totalPreferred_.x = totalFlexible_.x = 0.0f;
}

float LayoutGroup::GetTotalMinSize(int axis) const { return Get(totalMin_, axis); }
float LayoutGroup::GetTotalPreferredSize(int axis) const { return Get(totalPreferred_, axis); }
float LayoutGroup::GetTotalFlexibleSize(int axis) const { return Get(totalFlexible_, axis); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  Set(totalMin_, axis, totalMin);
  Set(totalPreferred_, axis, totalPreferred);
  Set(totalFlexible_, axis, totalFlexible);
}

// The nine anchors are read as rows of three: value 5 is column 2 and row 1, giving 1.0 across and
// 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 300, padding 10 left and 20 right, and content of 170, the surplus is 100;
// centred content starts at 10 + 50 = 60. Content too large makes the surplus negative, so centred
// content spills over both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = Get(rectTransform()->rect().size(), axis);
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

// Both anchors sit on the parent's upper-left corner, so the size delta is the child's size and y
// runs negative downwards. For pos 20, size 100, pivot 0.5 and scale 1, x becomes 70 and y becomes
// -70. The scale affects the pivot's distance, not the size written.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
  child.drivenBy = this;
  child.SetAnchorMin({0.0f, 1.0f});
  child.SetAnchorMax({0.0f, 1.0f});
  Vector2 sizeDelta = child.sizeDelta();
  Set(sizeDelta, axis, size);
  child.SetSizeDelta(sizeDelta);
  Vector2 anchored = child.anchoredPosition();
  const float pivot = Get(child.pivot(), axis);
  Set(anchored, axis, axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor);
  child.SetAnchoredPosition(anchored);
}

// The child's own size is read only to place its pivot, and stays unchanged.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) {
  child.drivenBy = this;
  child.SetAnchorMin({0.0f, 1.0f});
  child.SetAnchorMax({0.0f, 1.0f});
  Vector2 anchored = child.anchoredPosition();
  const float size = Get(child.sizeDelta(), axis);
  const float pivot = Get(child.pivot(), axis);
  Set(anchored, axis, axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor);
  child.SetAnchoredPosition(anchored);
}

}  // namespace engine
