#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace flipride {

// A horizontal layout that announces every horizontal layout pass, after it
// ran.
class Zk_HorizontalLayoutGroup : public engine::HorizontalLayoutGroup {
 public:
  template <class V>
  void Fields(V& v) {
    engine::HorizontalLayoutGroup::Fields(v);
  }

  engine::Signal<> onRebuild;
  engine::Signal<>& LayoutRecalculated() { return onRebuild; }

  engine::RectTransform* Rectangle() const { return rectTransform(); }
  void MarkForRebuild() { SetDirty(); }
  void SetLayoutHorizontal() override;
};

// Reports to the layout the summed minimum sizes of its direct children
// (each child's highest-priority layout element, inactive children too).
class AutoLayoutElement : public engine::UIBehaviour, public engine::ILayoutElement {
 public:
  template <class V>
  void Fields(V& v) {
    v("priority", priority);
  }

  int priority = 0;
  float height = 0.0f;
  float width = 0.0f;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float minWidth() const override { return width; }
  float preferredWidth() const override { return width; }
  float flexibleWidth() const override { return width; }
  float minHeight() const override { return height; }
  float preferredHeight() const override { return height; }
  float flexibleHeight() const override { return height; }
  int layoutPriority() const override { return priority; }
  void ForceRebuild();
};

// A grid whose incomplete last line is aligned by itself (with a centred
// child alignment, the last row's cells sit centred under the full rows).
class CenteredGridLayoutGroup : public engine::GridLayoutGroup {
 public:
  template <class V>
  void Fields(V& v) {
    engine::GridLayoutGroup::Fields(v);
  }

 protected:
  void SetCellsAlongAxis(int axis) override;
};

// Copies its rectangle's size (plus `add`) to `copyTo` on the two frames
// after its size changed; a change while it runs raises the remaining
// copies to at most two.
class SizeCopyOnChange : public engine::UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("copyTo", copyTo);
    v("copyHeight", copyHeight);
    v("copyWidth", copyWidth);
    v("add", add);
  }

  engine::Ref<engine::RectTransform> copyTo;
  bool copyHeight = false;
  bool copyWidth = false;
  engine::Vector2 add{0.0f, 0.0f};
  engine::Ref<engine::RectTransform> rct;
  int run = 0;

  void OnEnable() override { StopRunning(); }
  void OnDisable() override { StopRunning(); }
  void OnRectTransformDimensionsChange() override;
  void StopRunning();
  void UpdateLayout();
  bool IsRunning() const { return routine_.IsRunning(); }

 private:
  engine::Routine Refresh();
  engine::RoutineHandle routine_;
};

}  // namespace flipride
