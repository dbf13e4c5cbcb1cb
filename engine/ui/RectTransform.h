#pragma once

#include <array>

#include "engine/asset/Fields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The rectangle of a UI object inside its parent's rectangle: the anchors
// (fractions of the parent's rectangle, from its lower left) give a
// reference area, `sizeDelta` is how much larger the own rectangle is than
// that area, `pivot` (a fraction of the own rectangle) is the point that
// sits at `anchoredPosition` from the anchors' reference point, and around
// which the transform turns and scales.
//
// The rectangle drives the object's Transform: its local position is the
// pivot's place in the parent's space. A move of the Transform made directly
// (a feedback step, a script) is taken into `anchoredPosition` before the
// next use, so the two never disagree. Without a parent rectangle the parent
// area is a point at the parent's origin: the size is `sizeDelta` and the
// local position is `anchoredPosition`.
//
//   { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
//     "sizeDelta": [-40, -40], "pivot": [0.5, 0.5] }
class RectTransform : public Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("pivot", pivot_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
  }

  void OnEnable() override;
  void OnDisable() override;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  // The anchored position stays, so the rectangle moves around the pivot.
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  // Lower-left corner of the rectangle relative to the lower-left anchor, and
  // the upper-right corner relative to the upper-right anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // The parent's rectangle (zero size without a parent rectangle).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Corners in order lower left, upper left, upper right, lower right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;

  // Makes the rectangle this long along an axis, keeping its anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors the rectangle to one edge of its parent, `inset` in from it,
  // `size` long along that axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // Writes the Transform's local position (this rectangle only; the
  // ancestors' are brought up to date first, as the place depends on them).
  void SyncTransform() const;

  // Set whenever the rectangle changes (by a setter, a move of the Transform
  // or a new size); cleared by whoever watches it.
  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool value) { hasChanged_ = value; }

  // The component that lays this rectangle out (a layout group), if any.
  Ref<Component> drivenBy;

  // Size seen at the last size check of the UI system.
  Vector2 lastCheckedSize() const { return lastCheckedSize_; }
  void SetLastCheckedSize(Vector2 size) { lastCheckedSize_ = size; }

 private:
  // Takes in a move of the Transform that this rectangle did not write.
  void Adopt() const;
  // Local position of the pivot in the parent's space.
  Vector2 PivotPositionInParent() const;
  void Changed();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector3 written_;
  mutable bool hasWritten_ = false;
  mutable bool hasChanged_ = true;
  Vector2 lastCheckedSize_{-1.0f, -1.0f};
};

// The component's rectangle (null when its object has none).
RectTransform* RectOf(const Component* component);

}  // namespace engine
