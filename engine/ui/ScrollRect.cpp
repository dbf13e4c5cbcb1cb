/*
 * Moves a content rectangle behind a view in response to drags, the wheel, leftover velocity and
 * direct calls. UpdateBounds measures both boxes in the view's local space and caches them;
 * CalculateOffset works from that cache, so the boxes must be fresh before it is called. The
 * pointer handlers move the content at once, while LateUpdate does the gliding, the spring back
 * and the speed measurement. LateUpdate is also where onValueChanged is raised, after comparing
 * with the values stored at the last change.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIMath.h"

namespace engine {

using uimath::Get;
using uimath::Set;

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.Get() : rectTransform(); }

void ScrollRect::RemapReferences(const CloneContext& context) {
  content = context.Remap(content);
  viewport = context.Remap(viewport);
}

// Makes the next LateUpdate store a first set of values without raising the event.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  // Ends a drag in progress; OnDrag then ignores further moves until OnBeginDrag runs again.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::UpdateBounds() const {
  const RectTransform* view = viewRect();
  if (view == nullptr) return;
  const Rect vr = view->rect();
  viewBounds_ = Bounds({vr.center().x, vr.center().y, 0.0f}, {vr.width, vr.height, 0.0f});
  if (!content) {
    contentBounds_ = Bounds();
    return;
  }
  std::array<Vector3, 4> corners;
  content->GetWorldCorners(corners);
  // Corners go through world space into the view's space, so the smallest box around all four also
  // covers a rotated or scaled content.
  Vector3 lo = view->transform()->InverseTransformPoint(corners[0]), hi = lo;
  for (const Vector3& c : corners) {
    const Vector3 p = view->transform()->InverseTransformPoint(c);
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  Bounds b = Bounds::MinMax({lo.x, lo.y, 0.0f}, {hi.x, hi.y, 0.0f});
  // A content smaller than the view counts as the view's size, grown around
  // its pivot.
  Vector3 size = b.size, centre = b.center;
  const Vector2 pivot = content->pivot();
  const Vector3 excess = viewBounds_.size - size;
  if (excess.x > 0.0f) {
    // Keeps the pivot's place while growing. On y, with a view from -200 to 200 and a content from
    // 100 to 200 with pivot 1, the centre goes from 150 to 0 and the top edge stays at 200.
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size.x;
  }
  if (excess.y > 0.0f) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size.y;
  }
  contentBounds_ = Bounds(centre, size);
}

Bounds ScrollRect::contentBounds() const {
  UpdateBounds();
  return contentBounds_;
}

Bounds ScrollRect::viewBounds() const {
  UpdateBounds();
  return viewBounds_;
}

// Returns the correction that closes a gap between content and view edges if the content were
// moved by `delta`; zero means no gap. With a view from 0 to 400 and a content that would span
// -100 to 350, the top gap gives y = 50. Nothing is moved here.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector3 lo = contentBounds_.min(), hi = contentBounds_.max();
  if (horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    const float maxOffset = viewBounds_.max().x - hi.x, minOffset = viewBounds_.min().x - lo.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    const float maxOffset = viewBounds_.max().y - hi.y, minOffset = viewBounds_.min().y - lo.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  // The result grows ever more slowly and stays below the view's size: a pull of 100 in a view of
  // 400 gives about 48.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 now = content->anchoredPosition();
  // A locked axis keeps its current value, so callers can compute both axes freely.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  UpdateBounds();
  // Unscaled time keeps the motion going when the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (dt > 0.0f && !dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && Get(offset, axis) != 0.0f) {
        float speed = Get(velocity_, axis);
        const float current = Get(position, axis);
        // SmoothDamp updates `speed` as well, so the spring takes over the velocity the content
        // already had and hands it on to the next frame.
        Set(position, axis,
            Mathf::SmoothDamp(current, current + Get(offset, axis), speed, elasticity, Mathf::Infinity, dt));
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        Set(velocity_, axis, speed);
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate. At a rate of 0.135, a speed of
        // 1000 is about 367 after half a second and 135 after a full one.
        float v = Get(velocity_, axis) * std::pow(decelerationRate, dt);
        // The decay alone would never reach zero, so very slow motion is cut off to let the
        // content come to rest.
        if (std::fabs(v) < 1.0f) v = 0.0f;
        Set(velocity_, axis, v);
        Set(position, axis, Get(position, axis) + v * dt);
      } else {
        Set(velocity_, axis, 0.0f);
      }
    }
    if (movementType == MovementType::Clamped) {
      // Measured again for the position just computed, since the first offset describes the
      // content before this frame's step.
      offset = CalculateOffset(position - content->anchoredPosition());
      position = position + offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, about 20% per frame at 0.02 s, so one jerky frame does not
    // decide the glide. It must come before UpdatePrevData, which overwrites prevPosition_.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
  }
  UpdateBounds();
  const Vector2 position = content->anchoredPosition();
  // A resized view or content counts as a change too, even when the anchored position is the same.
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      position != prevPosition_) {
    if (hasPrev_) onValueChanged.Raise(normalizedPosition());
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : Vector2();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // Stops a glide before any drag has begun, so it ends even if the pointer never moves.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, eventData.pressEventCamera,
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !IsActive() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                                eventData.pressEventCamera, local)) {
    return;
  }
  UpdateBounds();
  // Works from the start of the drag rather than the last event, so moving the pointer back to
  // where it began undoes the pull exactly.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    // The position now sits at the edge, and taking the damped part of the correction off again
    // leaves the content partly past it: a correction of -100 in a view of 400 ends about 48
    // beyond.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size.x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // The velocity is left alone; LateUpdate uses it for the glide once dragging_ is false.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !content) return;
  UpdateBounds();
  // The wheel turned up shows what lies above: the content moves down.
  Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
  if (vertical && !horizontal) {
    // The larger turn wins: a scrollDelta of (3, 1) becomes a vertical 3, which moves the content
    // 120 at the default sensitivity.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  } else if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType != MovementType::Unrestricted)
    position = position + CalculateOffset(position - content->anchoredPosition());
  // Otherwise an earlier glide would carry on from the new position.
  StopMovement();
  SetContentAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = contentBounds_.size.x - viewBounds_.size.x;
  if (hidden <= 0.0f || Mathf::Approximately(contentBounds_.size.x, viewBounds_.size.x)) {
    return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  }
  // With a content of 1000, a view of 400 and 150 hidden on the left this is 150 / 600 = 0.25. It
  // is not clamped, so a content pulled past its edge gives a value outside 0 to 1.
  return (viewBounds_.min().x - contentBounds_.min().x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = contentBounds_.size.y - viewBounds_.size.y;
  if (hidden <= 0.0f || Mathf::Approximately(contentBounds_.size.y, viewBounds_.size.y)) {
    return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  }
  return (viewBounds_.min().y - contentBounds_.min().y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  UpdateBounds();
  const float hidden = Get(contentBounds_.size, axis) - Get(viewBounds_.size, axis);
  // The reverse of the getters: 0.25 of 600 hidden puts the content's lower edge 150 before the
  // view's. The move is written to the local position directly, so the `horizontal` and `vertical`
  // switches do not hold it back.
  const float contentMin = Get(viewBounds_.min(), axis) - value * hidden;
  Vector3 local = content->transform()->localPosition();
  const float target = Get(local, axis) + contentMin - Get(contentBounds_.min(), axis);
  if (std::fabs(Get(local, axis) - target) > 0.01f) {
    Set(local, axis, target);
    content->transform()->SetLocalPosition(local);
    Set(velocity_, axis, 0.0f);
    UpdateBounds();
  }
}

}  // namespace engine
