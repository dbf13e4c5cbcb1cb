/*
 * Works out normalised scroll positions that bring a child to the middle of a scroll view, side
 * paddings for a row, and visibility tests. The scroll maths puts content and target into the
 * viewport's local space first, so sizes and centres share one unit and can be subtracted; the
 * visibility tests compare world boxes instead. Both paths read corners through one shared array
 * and return their boxes by value.
 */
#include "presentation/ui/ScrollViewExtensions.h"

#include <array>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIMath.h"

namespace flipride {

namespace {

// Shared by every call, as the callers run on the main thread one at a time.
std::array<engine::Vector3, 4>& Corners() {
  // The next GetWorldCorners call overwrites this array, so finish reading it before asking for
  // another rectangle's corners.
  static std::array<engine::Vector3, 4> corners;
  return corners;
}

engine::Bounds RectBox(const engine::RectTransform& rect) {
  const engine::Rect r = rect.rect();
  return engine::Bounds({r.center().x, r.center().y, 0.0f}, {r.width, r.height, 0.0f});
}

// The pad is rounded to a whole number and goes negative when the child is wider than the space
// around it. SetDirty follows the direct writes to the padding so that the layout is worked out
// again.
void SetHorizontalPadding(engine::HorizontalLayoutGroup& layout, float pad) {
  const int p = engine::Mathf::RoundToInt(pad);
  layout.padding.left = p;
  layout.padding.right = p;
  layout.padding.top = 0;
  layout.padding.bottom = 0;
  layout.SetDirty();
}

}  // namespace

engine::Bounds ScrollViewExtensions::TransformBoundsTo(const engine::RectTransform* source,
                                                       const engine::RectTransform& target) {
  if (source == nullptr) return {};
  auto& corners = Corners();
  source->GetWorldCorners(corners);
  // Both extremes start from a real corner; starting from zero would stretch the box to the
  // target's origin.
  engine::Vector3 lo = target.transform()->InverseTransformPoint(corners[0]), hi = lo;
  for (const engine::Vector3& c : corners) {
    const engine::Vector3 p = target.transform()->InverseTransformPoint(c);
    lo = engine::Vector3::Min(lo, p);
    hi = engine::Vector3::Max(hi, p);
  }
  return engine::Bounds::MinMax(lo, hi);
}

float ScrollViewExtensions::NormalizeScrollDistance(const engine::ScrollRect& scroll, int axis, float distance) {
  const engine::RectTransform& view = *scroll.viewRect();
  const engine::Bounds viewBox = RectBox(view);
  const engine::Bounds contentBox = TransformBoundsTo(scroll.content.Get(), view);
  // The scrollable length is content minus view: with content 1000, view 400 and distance 150 the
  // share is 150 / 600 = 0.25. The sign is kept and nothing is clamped here.
  return distance / (engine::uimath::Get(contentBox.size, axis) - engine::uimath::Get(viewBox.size, axis));
}

std::pair<float, float> ScrollViewExtensions::CalculateScrollToCenter(const engine::ScrollRect& scroll,
                                                                      const engine::RectTransform& target) {
  const engine::RectTransform& view = *scroll.viewRect();
  const engine::Bounds targetBox = TransformBoundsTo(&target, view);
  const engine::Vector2 viewCentre = view.rect().center();
  float h = scroll.horizontalNormalizedPosition(), v = scroll.verticalNormalizedPosition();
  if (scroll.horizontal) {
    // A target right of the centre gives a negative distance and so raises the position: with the
    // lengths 1000 and 400, a target 150 to the right moves 0.5 to 0.75. The clamp stops children
    // near an end at the edge of the content.
    h = engine::Mathf::Clamp01(h - NormalizeScrollDistance(scroll, 0, viewCentre.x - targetBox.center.x));
  }
  if (scroll.vertical) {
    v = engine::Mathf::Clamp01(v - NormalizeScrollDistance(scroll, 1, viewCentre.y - targetBox.center.y));
  }
  return {h, v};
}

void ScrollViewExtensions::ScrollToCenter(engine::ScrollRect& scroll, const engine::RectTransform& target) {
  const auto [h, v] = CalculateScrollToCenter(scroll, target);
  scroll.SetHorizontalNormalizedPosition(h);
  scroll.SetVerticalNormalizedPosition(v);
}

void ScrollViewExtensions::SetViewPadding(engine::HorizontalLayoutGroup& layout, const engine::RectTransform& viewport,
                                          float childWidth) {
  // With a viewport of 800 and children of 200 the pad is 300, so the first child's middle lies at
  // 300 + 100 = 400, half the viewport.
  SetHorizontalPadding(layout, viewport.rect().width * 0.5f - childWidth * 0.5f);
}

void ScrollViewExtensions::SetScreenPadding(engine::HorizontalLayoutGroup& layout, float childWidth) {
  const float half = static_cast<float>(engine::Screen::width()) * 0.5f;
  // Takes half the screen width as a world length and converts it to the layout's units; a vector
  // conversion applies scale but not position.
  const engine::Vector3 local = layout.transform()->InverseTransformVector({half, 0.0f, 0.0f});
  SetHorizontalPadding(layout, local.x - childWidth * 0.5f);
}

engine::Bounds MathUI::GetBounds(const engine::RectTransform& rect) {
  auto& corners = Corners();
  rect.GetWorldCorners(corners);
  // Two opposite corners suffice for a rectangle whose sides run along the world axes; Min and Max
  // keep the box ordered when a negative scale swaps them.
  return engine::Bounds::MinMax(engine::Vector3::Min(corners[0], corners[2]),
                                engine::Vector3::Max(corners[0], corners[2]));
}

bool MathUI::IsFullyVisibleIN(const engine::RectTransform& rect, const engine::RectTransform& viewport) {
  const engine::Bounds box = GetBounds(rect), view = GetBounds(viewport);
  return view.Contains(box.min()) && view.Contains(box.max());
}

bool MathUI::IsPartiallyVisibleIN(const engine::RectTransform& rect, const engine::RectTransform& viewport) {
  return GetBounds(viewport).Intersects(GetBounds(rect));
}

}  // namespace flipride
