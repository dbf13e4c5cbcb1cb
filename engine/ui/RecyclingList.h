#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

// A long vertical list over a scroll view that keeps only the rows in view
// (and `extraRows` beyond each edge): the content is sized for `count` rows
// of `rowHeight` with `spacing` between, and as it moves (drag, wheel,
// inertia, code) rows that leave the view are taken back and re-bound to the
// indices coming in, through `bindRow`. Rows are copies of `rowTemplate`,
// placed under the view's content; index 0 is at the top.
class RecyclingList : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("scrollRect", scrollRect);
    v("rowTemplate", rowTemplate);
    v("rowHeight", rowHeight, FieldFlags::Positive);
    v("spacing", spacing, FieldFlags::NonNegative);
    v("extraRows", extraRows, FieldFlags::NonNegative);
  }

  Ref<ScrollRect> scrollRect;
  Ref<GameObject> rowTemplate;
  float rowHeight = 100.0f;
  float spacing = 0.0f;
  int extraRows = 1;
  // Shows item `index` in `row`; called whenever a row takes a new index.
  std::function<void(GameObject& row, int index)> bindRow;

  // Sizes the content for `count` rows and binds the ones in view again.
  void SetCount(int count);
  int count() const { return count_; }
  // Binds every row in view again (the items changed).
  void Refresh();
  // Places row `index` at the top of the view (as far as the content goes).
  void ScrollToIndex(int index);

  // The index a row shows, or -1 for a row not in use.
  int IndexOf(const GameObject& row) const;
  // The row showing `index`, or null when it is not in view.
  GameObject* RowFor(int index) const;
  // Rows made so far (in use or kept for reuse).
  int rowsMade() const { return static_cast<int>(pool_.size() + used_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Layout(false); }

 private:
  struct Range {
    int first = 0;
    int last = -1;
  };
  Range Visible() const;
  void Layout(bool rebindAll);
  GameObject* TakeRow();
  void Place(GameObject& row, int index) const;
  RectTransform* Content() const;
  void Follow();

  int count_ = 0;
  std::map<int, Ref<GameObject>> used_;
  std::vector<Ref<GameObject>> pool_;
  Ref<ScrollRect> followed_;
  int scrollConnection_ = -1;
};

}  // namespace engine
