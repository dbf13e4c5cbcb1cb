/*
 * Shows a long list through a small set of row objects that are moved and bound again as the
 * content scrolls. Visible turns the content's anchored y into a range of indices, and Layout
 * makes used_ match that range: rows outside it go to pool_, and TakeRow serves new indices from
 * there before it copies the template. Layout runs on the view's change event, in LateUpdate, and
 * after calls that change the count, the items or the position.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

RectTransform* RecyclingList::Content() const {
  const ScrollRect* view = scrollRect.Get();
  return view ? view->content.Get() : nullptr;
}

void RecyclingList::OnEnable() {
  Follow();
  Layout(true);
}

void RecyclingList::OnDisable() {
  if (ScrollRect* view = followed_.Get(); view && scrollConnection_ >= 0) {
    view->onValueChanged.Disconnect(scrollConnection_);
  }
  // Both are reset so that a later Follow connects again; a kept followed_ would equal the view
  // and make Follow return early.
  followed_ = nullptr;
  scrollConnection_ = -1;
}

// Rows follow every move of the content as it happens, whichever of the
// view and the list updates first in the frame.
void RecyclingList::Follow() {
  ScrollRect* view = scrollRect.Get();
  if (view == followed_.Get() || !isActiveAndEnabled()) return;
  // Drops the connection to the previous view first, so a view that was swapped out no longer
  // calls into this list.
  OnDisable();
  if (view == nullptr) return;
  followed_ = view;
  scrollConnection_ = view->onValueChanged.Connect([this](Vector2) { Layout(false); });
}

void RecyclingList::SetCount(int count) {
  Follow();
  count_ = std::max(count, 0);
  if (RectTransform* content = Content()) {
    // Spacing lies between rows, so there is one gap fewer than rows: 3 rows of 100 with spacing
    // 10 give 320.
    const float height = count_ == 0 ? 0.0f : count_ * rowHeight + (count_ - 1) * spacing;
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({content->sizeDelta().x, height});
  }
  Layout(true);
}

void RecyclingList::Refresh() { Layout(true); }

void RecyclingList::ScrollToIndex(int index) {
  RectTransform* content = Content();
  const ScrollRect* view = scrollRect.Get();
  if (content == nullptr || view == nullptr || view->viewRect() == nullptr) return;
  // The furthest scroll that still fills the view. With content 1090 high and a view of 400 it is
  // 690, so row 9 at 990 stops at 690.
  const float most = std::max(0.0f, content->rect().height - view->viewRect()->rect().height);
  const float y = std::clamp(std::clamp(index, 0, std::max(count_ - 1, 0)) * (rowHeight + spacing), 0.0f, most);
  content->SetAnchoredPosition({content->anchoredPosition().x, y});
  Layout(false);
}

RecyclingList::Range RecyclingList::Visible() const {
  const RectTransform* content = Content();
  const ScrollRect* view = scrollRect.Get();
  if (content == nullptr || view == nullptr || view->viewRect() == nullptr || count_ == 0) return {};
  // The content's top edge moves up by its anchored y from the view's top.
  const float top = content->anchoredPosition().y;
  const float bottom = top + view->viewRect()->rect().height;
  const float pitch = rowHeight + spacing;
  const int first = static_cast<int>(std::floor(top / pitch)) - extraRows;
  const int last = static_cast<int>(std::floor(bottom / pitch)) + extraRows;
  return {std::max(first, 0), std::min(last, count_ - 1)};
}

void RecyclingList::Layout(bool rebindAll) {
  if (Content() == nullptr) return;
  const Range range = Visible();
  // Rows that left the view go back to the pool.
  for (auto it = used_.begin(); it != used_.end();) {
    // An empty range (0 to -1) keeps nothing, and an entry whose row is gone is erased without
    // being pooled.
    const bool keep = it->second && it->first >= range.first && it->first <= range.last;
    if (keep) {
      ++it;
      continue;
    }
    if (GameObject* row = it->second.Get()) {
      row->SetActive(false);
      pool_.push_back(it->second);
    }
    it = used_.erase(it);
  }
  for (int i = range.first; i <= range.last; ++i) {
    auto found = used_.find(i);
    const bool fresh = found == used_.end();
    GameObject* row = fresh ? TakeRow() : found->second.Get();
    if (row == nullptr) return;
    if (fresh) used_[i] = Ref<GameObject>(row);
    Place(*row, i);
    // A row that keeps its index is placed again but not bound again, unless the caller asked for
    // it.
    if ((fresh || rebindAll) && bindRow) bindRow(*row, i);
  }
}

GameObject* RecyclingList::TakeRow() {
  while (!pool_.empty()) {
    Ref<GameObject> row = pool_.back();
    pool_.pop_back();
    if (row) {
      row->SetActive(true);
      return row.Get();
    }
  }
  const GameObject* original = rowTemplate.Get();
  RectTransform* content = Content();
  if (original == nullptr || content == nullptr) return nullptr;
  GameObject* row = Instantiate(*original, content->transform());
  if (row) row->SetActive(true);
  return row;
}

void RecyclingList::Place(GameObject& row, int index) const {
  RectTransform* rect = row.GetComponent<RectTransform>();
  if (rect == nullptr) return;
  rect->SetAnchorMin({0.0f, 1.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta({0.0f, rowHeight});
  rect->SetAnchoredPosition({0.0f, -index * (rowHeight + spacing)});
}

int RecyclingList::IndexOf(const GameObject& row) const {
  for (const auto& [index, r] : used_) {
    if (r.Get() == &row) return index;
  }
  return -1;
}

GameObject* RecyclingList::RowFor(int index) const {
  auto it = used_.find(index);
  return it == used_.end() ? nullptr : it->second.Get();
}

}  // namespace engine
