/*
 * Works a rectangle out from its anchors, pivot, size and anchored position, and writes the
 * pivot's place to the Transform. written_ remembers the last position written; Adopt compares the
 * Transform with it and adds a difference to anchoredPosition_. Setters therefore call Adopt
 * before changing a field and Changed after it, which flags the change and writes the new place.
 * rect() is computed through the parents on each call, not stored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UISystem.h"

namespace engine {

using uimath::Get;
using uimath::Set;

RectTransform* RectOf(const Component* component) {
  if (component == nullptr || component->gameObject() == nullptr) return nullptr;
  return component->gameObject()->GetComponent<RectTransform>();
}

void RectTransform::OnEnable() { UISystem::Register(this); }

void RectTransform::OnDisable() { UISystem::Unregister(this); }

void RectTransform::Changed() {
  hasChanged_ = true;
  SyncTransform();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Adopt();
  anchorMin_ = v;
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Adopt();
  anchorMax_ = v;
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  Adopt();
  pivot_ = v;
  Changed();
}

Vector2 RectTransform::anchoredPosition() const {
  Adopt();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Adopt();
  anchoredPosition_ = v;
  Changed();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Adopt();
  return {anchoredPosition_.x, anchoredPosition_.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Adopt();
  anchoredPosition_ = {v.x, v.y};
  const Vector3 local = transform()->localPosition();
  // Only z is changed here; Changed places x and y through SyncTransform, which keeps the z it
  // finds.
  transform()->SetLocalPosition({local.x, local.y, v.z});
  written_.z = v.z;
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Adopt();
  sizeDelta_ = v;
  Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  Adopt();
  sizeDelta_ = sizeDelta_ - offset;
  // Keeps the upper right corner in place. With size 100, pivot 0.5 and position 0, moving
  // offsetMin from -50 to -40 gives size 90 and position 5, so offsetMax stays 50.
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, Vector2::one() - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  Adopt();
  sizeDelta_ = sizeDelta_ + offset;
  // Here the lower left corner stays, so the pivot moves by its own fraction: an offset of 20 with
  // pivot 0.25 moves it 5.
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, pivot_);
  Changed();
}

RectTransform* RectTransform::parentRectTransform() const {
  const Transform* parent = transform()->parent();
  // Only the direct parent counts; a plain object in between cuts the rectangle off from one
  // higher up.
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  const RectTransform* parent = parentRectTransform();
  return parent ? parent->rect() : Rect();
}

Rect RectTransform::rect() const {
  const Rect p = parentRect();
  // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -40 give a width of 160, from -80 to
  // 80 around a pivot of 0.5.
  const Vector2 size = Vector2::Scale(p.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::PivotPositionInParent() const {
  const Rect p = parentRect();
  const Vector2 lo = p.position() + Vector2::Scale(p.size(), anchorMin_);
  const Vector2 hi = p.position() + Vector2::Scale(p.size(), anchorMax_);
  const Vector2 reference = lo + Vector2::Scale(hi - lo, pivot_);
  return reference + anchoredPosition_;
}

void RectTransform::Adopt() const {
  // Before the first write there is nothing to compare with, so a position the Transform already
  // had is not taken in.
  if (!hasWritten_) return;
  const Vector3 now = transform()->localPosition();
  if (now.x == written_.x && now.y == written_.y) return;
  // If 10 was written and the Transform now stands at 15, the anchored position grows by 5. A move
  // along z alone is ignored.
  anchoredPosition_ = anchoredPosition_ + Vector2(now.x - written_.x, now.y - written_.y);
  written_ = now;
  hasChanged_ = true;
}

void RectTransform::SyncTransform() const {
  if (const RectTransform* parent = parentRectTransform()) parent->SyncTransform();
  // Must come before the place is computed, or the write below would undo a move made directly on
  // the Transform.
  Adopt();
  const Vector2 p = PivotPositionInParent();
  Transform* t = transform();
  const Vector3 local = t->localPosition();
  if (local.x != p.x || local.y != p.y) t->SetLocalPosition({p.x, p.y, local.z});
  written_ = {p.x, p.y, local.z};
  hasWritten_ = true;
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  SyncTransform();
  GetLocalCorners(corners);
  for (Vector3& c : corners) c = transform()->TransformPoint(c);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int a = static_cast<int>(axis);
  Adopt();
  const float parentSize = Get(parentRect().size(), a);
  // For a size of 160 in a parent of 200 with anchors 0.25 and 0.75, the anchors already span 100,
  // so sizeDelta becomes 60.
  Set(sizeDelta_, a, size - parentSize * (Get(anchorMax_, a) - Get(anchorMin_, a)));
  Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Adopt();
  Set(anchorMin_, axis, anchor);
  Set(anchorMax_, axis, anchor);
  Set(sizeDelta_, axis, size);
  const float pivot = Get(pivot_, axis);
  // The position is that of the pivot, not of the edge. With inset 10, size 50 and pivot 0.5, it
  // is 35 from the left edge or -35 from the right one.
  Set(anchoredPosition_, axis, end ? -inset - size * (1.0f - pivot) : inset + size * pivot);
  Changed();
}

}  // namespace engine
