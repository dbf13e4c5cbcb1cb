/*
 * Extends the engine's layout steps: one group signals its listeners after a horizontal pass, one
 * element sums its children's minimum sizes, one grid places its last line separately, and one
 * component copies its own size to another rectangle. The first three work inside the layout calls
 * they override. The size copier instead reacts to a dimension change and does its work in a
 * routine over later frames, with run as the count of passes left.
 */
#include "presentation/ui/LayoutComponents.h"

#include <algorithm>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace flipride {

namespace {

// A child's layout element of the highest priority (the first of equals).
engine::ILayoutElement* TopElement(const engine::GameObject& child) {
  engine::ILayoutElement* best = nullptr;
  for (engine::Component* c : child.GetComponents<engine::Component>()) {
    auto* e = dynamic_cast<engine::ILayoutElement*>(c);
    if (e && (best == nullptr || e->layoutPriority() > best->layoutPriority())) best = e;
  }
  return best;
}

}  // namespace

void Zk_HorizontalLayoutGroup::SetLayoutHorizontal() {
  engine::HorizontalLayoutGroup::SetLayoutHorizontal();
  if (onRebuild.listenerCount() > 0) onRebuild.Raise();
}

void AutoLayoutElement::CalculateLayoutInputHorizontal() {
  width = 0.0f;
  for (const engine::Transform* child : transform()->children()) {
    const engine::ILayoutElement* e = TopElement(*child->gameObject());
    // Children without a layout element or with a negative minimum add nothing: minima of 50, -1
    // and 30 give 80.
    if (e && e->minWidth() >= 0.0f) width += e->minWidth();
  }
}

void AutoLayoutElement::CalculateLayoutInputVertical() {
  height = 0.0f;
  for (const engine::Transform* child : transform()->children()) {
    const engine::ILayoutElement* e = TopElement(*child->gameObject());
    if (e && e->minHeight() >= 0.0f) height += e->minHeight();
  }
}

void AutoLayoutElement::ForceRebuild() {
  CalculateLayoutInputHorizontal();
  CalculateLayoutInputVertical();
}

void CenteredGridLayoutGroup::SetCellsAlongAxis(int axis) {
  // The horizontal pass only sizes the cells. Positions on both axes are set in the other pass,
  // once the plan can be made.
  if (axis == 0) {
    SizeCells();
    return;
  }
  const CellPlan plan = PlanCells();
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  const int perLine = plan.cellsPerMainAxis;
  // A full last line has remainder 0 and must count as perLine cells: with 3 per line, 7 children
  // leave 1 and 6 leave 3.
  const int last = n % perLine == 0 ? perLine : n % perLine;
  engine::Vector2 lastRequired = plan.requiredSpace;
  if (startAxis == engine::GridAxis::Horizontal) {
    // Gaps lie only between cells, hence last - 1: two cells of 100 with a spacing of 10 need 210.
    lastRequired.x = static_cast<float>(last) * cellSize.x + static_cast<float>(last - 1) * spacing.x;
  } else {
    lastRequired.y = static_cast<float>(last) * cellSize.y + static_cast<float>(last - 1) * spacing.y;
  }
  const engine::Vector2 lastOffset{GetStartOffset(0, lastRequired.x), GetStartOffset(1, lastRequired.y)};
  for (int i = 0; i < n; ++i) {
    int column, row;
    CellOf(i, plan, column, row);
    // The final cells take their own offset; with 7 children and 1 in the last line, that is index
    // 6 alone.
    const engine::Vector2 offset = i >= n - last ? lastOffset : plan.startOffset;
    engine::RectTransform& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, offset.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    SetChildAlongAxis(child, 1, offset.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

void SizeCopyOnChange::StopRunning() {
  StopAllRoutines();
  routine_.Reset();
  run = 0;
}

void SizeCopyOnChange::OnRectTransformDimensionsChange() {
  if (!isActiveAndEnabled()) return;
  if (routine_.IsRunning()) {
    // The running routine picks up the raised count, so no second routine is started for the same
    // rectangle.
    run = std::min(run + 1, 2);
    return;
  }
  run = 2;
  routine_ = StartRoutine(Refresh());
}

engine::Routine SizeCopyOnChange::Refresh() {
  co_await engine::NextFrame{};
  while (run > 0) {
    UpdateLayout();
    --run;
    if (run > 0) co_await engine::NextFrame{};
  }
  // Clearing the handle lets the next size change start a new routine.
  routine_.Reset();
}

void SizeCopyOnChange::UpdateLayout() {
  // Layouts are updated before the size is read, so the copy works from the result of that update.
  engine::UISystem::UpdateLayouts();
  if (!rct) rct = rectTransform();
  engine::RectTransform* own = rct.Get();
  engine::RectTransform* target = copyTo.Get();
  if (own == nullptr || target == nullptr || (!copyWidth && !copyHeight)) return;
  const engine::Vector2 size = own->rect().size();
  // A nudge of the width makes the layout above refresh.
  own->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x + 0.1f);
  own->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
  const engine::Vector2 current = target->rect().size();
  // A copied axis takes this rectangle's size plus the extra: 200 wide with add.x of 10 gives 210.
  target->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, add.x + (copyWidth ? size.x : current.x));
  target->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, add.y + (copyHeight ? size.y : current.y));
}

}  // namespace flipride
