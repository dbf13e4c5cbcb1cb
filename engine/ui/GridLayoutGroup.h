#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
ENGINE_ENUM_NAMES(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal = 0, Vertical = 1 };
ENGINE_ENUM_NAMES(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
ENGINE_ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// Children in cells of `cellSize`, `spacing` apart, filled from
// `startCorner` along `startAxis`; the number of columns or rows is fixed by
// the constraint or follows from the group's size. The used block of cells
// is placed by the child alignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount, FieldFlags::Positive);
  }

  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  // What the cell placement of axis 1 works from.
  struct CellPlan {
    int cellsPerMainAxis = 1;
    int actualCellCountX = 1;
    int actualCellCountY = 1;
    Vector2 requiredSpace;
    Vector2 startOffset;
  };
  // Columns and rows available for the children (the constraint, or as many
  // as fit the group's size).
  void CellCounts(int& cellCountX, int& cellCountY) const;
  CellPlan PlanCells() const;
  // Axis 0 only anchors and sizes the cells; axis 1 places them.
  virtual void SetCellsAlongAxis(int axis);
  void SizeCells();
  // Column and row of child i (start corner applied).
  void CellOf(int i, const CellPlan& plan, int& column, int& row) const;
};

}  // namespace engine
