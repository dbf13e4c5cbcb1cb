/*
 * Arranges children in a grid of equal cells in two stages: the layout inputs report how much room
 * the grid wants, then the children are sized and placed. The horizontal stage only sizes the
 * children; the vertical one builds a plan from the group's final rectangle, maps each child index
 * to a column and row, and sets both positions. The vertical input already reads the group's
 * width, so the horizontal layout has to be done before it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rounds up for a non-negative count and a positive divisor: 7 over 3 gives 2 + 1 = 3.
int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }

int FitCount(float space, float cell, float gap) {
  if (cell + gap <= 0.0f) return INT_MAX;
  // One gap is added to the space because n cells have only n - 1 gaps between them. With space
  // 320, cell 100 and gap 10 this is 330 / 110 = 3 cells; the 0.001 keeps rounding error from
  // dropping the last one. At least one cell is reported even when none fits.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (constraint == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == GridConstraint::FixedRowCount) {
    // The 0.001 keeps an exact quotient from being rounded up by float error: 6 children in 3 rows
    // stay at 2 columns, while 7 need 3.
    minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount - 0.001f));
  } else {
    minColumns = 1;
    // A flexible grid prefers a roughly square shape: 10 children ask for 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float pad = static_cast<float>(padding.horizontal());
  SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint == GridConstraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount - 0.001f));
  } else if (constraint == GridConstraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    const float width = rectTransform()->rect().width;
    const int cellCountX = FitCount(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    minRows = cellCountX == INT_MAX ? 1 : CeilDiv(n, cellCountX);
  }
  const float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::CellCounts(int& cellCountX, int& cellCountY) const {
  const int n = static_cast<int>(rectChildren().size());
  const Rect r = rectTransform()->rect();
  // The count that is not fixed stays 1 while the children fit in a single line.
  cellCountX = cellCountY = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    cellCountX = constraintCount;
    if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
  } else if (constraint == GridConstraint::FixedRowCount) {
    cellCountY = constraintCount;
    if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
  } else {
    cellCountX = FitCount(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    cellCountY = FitCount(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }
}

GridLayoutGroup::CellPlan GridLayoutGroup::PlanCells() const {
  const int n = static_cast<int>(rectChildren().size());
  int cellCountX, cellCountY;
  CellCounts(cellCountX, cellCountY);
  CellPlan plan;
  // Lines needed along the other axis when each holds perLine children.
  const int lines = [&](int perLine) {
    return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(perLine)));
  }(startAxis == GridAxis::Horizontal ? cellCountX : cellCountY);
  if (startAxis == GridAxis::Horizontal) {
    plan.cellsPerMainAxis = cellCountX;
    // The block shrinks to the cells in use, so that alignment works on these and not on all that
    // would fit. With 5 children, room for 3 columns by 4 rows and a horizontal start axis, it
    // becomes 3 by 2; cellsPerMainAxis stays unclamped for the index arithmetic.
    plan.actualCellCountX = std::clamp(cellCountX, 1, std::max(1, n));
    plan.actualCellCountY = std::clamp(cellCountY, 1, std::max(1, lines));
  } else {
    plan.cellsPerMainAxis = cellCountY;
    plan.actualCellCountY = std::clamp(cellCountY, 1, std::max(1, n));
    plan.actualCellCountX = std::clamp(cellCountX, 1, std::max(1, lines));
  }
  plan.requiredSpace = {plan.actualCellCountX * cellSize.x + (plan.actualCellCountX - 1) * spacing.x,
                        plan.actualCellCountY * cellSize.y + (plan.actualCellCountY - 1) * spacing.y};
  plan.startOffset = {GetStartOffset(0, plan.requiredSpace.x), GetStartOffset(1, plan.requiredSpace.y)};
  return plan;
}

void GridLayoutGroup::CellOf(int i, const CellPlan& plan, int& column, int& row) const {
  if (startAxis == GridAxis::Horizontal) {
    column = i % plan.cellsPerMainAxis;
    row = i / plan.cellsPerMainAxis;
  } else {
    column = i / plan.cellsPerMainAxis;
    row = i % plan.cellsPerMainAxis;
  }
  // The enum's values act as two bits: odd means right, 2 and above means lower. For UpperRight in
  // a block 3 columns wide, column 0 becomes 3 - 1 - 0 = 2.
  const int corner = static_cast<int>(startCorner);
  if (corner % 2 == 1) column = plan.actualCellCountX - 1 - column;
  if (corner / 2 == 1) row = plan.actualCellCountY - 1 - row;
}

void GridLayoutGroup::SizeCells() {
  for (RectTransform* child : rectChildren()) {
    child->drivenBy = this;
    child->SetAnchorMin({0.0f, 1.0f});
    child->SetAnchorMax({0.0f, 1.0f});
    child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  // Positions wait for axis 1 because the plan depends on the group's height as well as its width.
  if (axis == 0) {
    SizeCells();
    return;
  }
  const CellPlan plan = PlanCells();
  const auto& children = rectChildren();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    int column, row;
    CellOf(i, plan, column, row);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, plan.startOffset.x + (cellSize.x + spacing.x) * column,
                      cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, plan.startOffset.y + (cellSize.y + spacing.y) * row,
                      cellSize.y);
  }
}

}  // namespace engine
