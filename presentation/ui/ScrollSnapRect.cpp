/*
 * Pages a scroll view: active children of the content become pages one viewport apart, and each
 * page has a stored content position. OpenPage counts the pages, lays them out and snaps to one;
 * buttons and drags go through MoveToPage, whose routine eases the content along and ends in
 * SnapToPage. targetPage is the page chosen and currentPage the page last arrived at, so the two
 * differ during a move. While pagePositions is empty, no move or snap takes place.
 */
#include "presentation/ui/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "core/util/Port.h"
#include "core/log/DevLog.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/ports/PresentationPorts.h"

namespace flipride {

namespace {

constexpr const char* kCategory = "ScrollSnapRect";

void PlayClick() {
  if (IUISamples* samples = Port<IUISamples>::Current()) samples->Play(UISample::ButtonClickGeneric);
}

void Show(engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

engine::RectTransform* ScrollSnapRect::content() const { return scrollView ? scrollView->content.Get() : nullptr; }

engine::RectTransform* ScrollSnapRect::viewPort() const { return scrollView ? scrollView->viewRect() : nullptr; }

bool ScrollSnapRect::IsFastSwipe() const { return engine::Time::realtimeSinceStartup() - timeStamp < fastSwipeMaxTime; }

void ScrollSnapRect::Log(const std::string& message) const {
  if (log) ZK::DevLog::Log(ZK::DevLog::LogType::Log, kCategory, message);
}

void ScrollSnapRect::Start() {
  if (engine::Button* next = nextButton.Get()) next->onClick.Connect([this] { NextScreen(); });
  if (engine::Button* prev = prevButton.Get()) prev->onClick.Connect([this] { PreviousScreen(); });
}

void ScrollSnapRect::Update() {
  engine::ScrollRect* view = scrollView.Get();
  if (view == nullptr) return;
  const bool enabled = !Blocked();
  if (view->enabled() != enabled) view->SetEnabled(enabled);
}

void ScrollSnapRect::OnEnable() {
  if (autoOpen) OpenPage(startingPage, -1);
}

void ScrollSnapRect::OnDisable() {
  move_.Reset();
  currentPage = -1;
}

void ScrollSnapRect::OnRectTransformDimensionsChange() {
  // Page size comes from the viewport, so a resize needs new positions. The view then snaps to the
  // page it was heading for, even in mid-move.
  if (IsActive()) OpenPage(targetPage, -1);
}

std::int32_t ScrollSnapRect::ClampPage(std::int32_t page) const {
  // The inner max keeps the range valid with no pages, where the result is 0. With 3 pages, 5
  // becomes 2 and -1 becomes 0.
  return std::clamp(page, 0, std::max(0, pageCount - 1));
}

void ScrollSnapRect::OpenPage(std::int32_t page, std::int32_t pages) {
  if (page < 0) page = startingPage;
  move_.Reset();
  engine::RectTransform* c = content();
  // A negative count asks for the active children to be counted again. Inactive ones get no page,
  // and LayOutPages skips them as well.
  if (pages < 0) {
    pageCount = 0;
    if (c) {
      for (const engine::Transform* child : c->transform()->children()) {
        if (child->gameObject()->activeSelf()) ++pageCount;
      }
    }
  }
  if (engine::ScrollRect* view = scrollView.Get()) {
    if (view->horizontal && view->vertical) {
      ZK::DevLog::LogWarning(kCategory,
                             "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    isHorizontal = view->horizontal;
  }
  LayOutPages();
  // No page is -1, so the snap below raises arrivedAtPage even for the page that was open before.
  currentPage = -1;
  SnapToPage(page);
}

void ScrollSnapRect::LayOutPages() {
  engine::RectTransform* c = content();
  engine::RectTransform* view = viewPort();
  if (pageCount <= 0 || c == nullptr || view == nullptr) {
    pagePositions.clear();
    return;
  }
  pagePositions.assign(static_cast<size_t>(pageCount), engine::Vector2());
  const engine::Rect area = view->rect();
  const float size = isHorizontal ? area.width : area.height;
  // Content and pages get pivot 0 on the scrolling axis, so their positions refer to the same
  // edge.
  engine::Vector2 pivot = c->pivot();
  (isHorizontal ? pivot.x : pivot.y) = 0.0f;
  c->SetPivot(pivot);
  for (engine::Transform* child : c->transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    auto* page = child->gameObject()->GetComponent<engine::RectTransform>();
    if (page == nullptr) continue;
    page->SetSizeWithCurrentAnchors(isHorizontal ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical, size);
    engine::Vector2 p = page->pivot();
    (isHorizontal ? p.x : p.y) = 0.0f;
    page->SetPivot(p);
  }
  // A drag of a whole page or more does not count as a fast swipe in OnEndDrag.
  fastSwipeThresholdLimit = size;
  for (int i = 0; i < pageCount; ++i) {
    // The content moves against the page order: with a width of 1000, pages 0, 1 and 2 lie at x 0,
    // -1000 and -2000.
    pagePositions[static_cast<size_t>(i)] = isHorizontal ? engine::Vector2(-(size * static_cast<float>(i)), 0.0f)
                                                         : engine::Vector2(0.0f, -(size * static_cast<float>(i)));
  }
}

void ScrollSnapRect::SnapToPage(std::int32_t page) {
  engine::RectTransform* c = content();
  if (pagePositions.empty() || c == nullptr) return;
  page = ClampPage(page);
  Log("SnapToPage " + std::to_string(page));
  c->SetAnchoredPosition(pagePositions[static_cast<size_t>(page)]);
  if (engine::ScrollRect* view = scrollView.Get()) view->SetVelocity({});
  // SmoothMove reaches this from inside the routine being stopped, so it must return right after
  // the snap.
  StopMoving();
  // Both signals go out before the fields change, so a listener that reads targetPage or
  // currentPage still finds the old page.
  if (page != targetPage) newPageSelected.Raise(page);
  if (page != currentPage) arrivedAtPage.Raise(page);
  targetPage = currentPage = page;
  UpdateButtonVisibility(page);
}

void ScrollSnapRect::NextScreen() {
  if (Blocked()) return;
  PlayClick();
  // Counting from the target, not the current page, lets quick presses add up: two during a move
  // from page 0 lead to page 2.
  MoveToPage(targetPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
  if (Blocked()) return;
  PlayClick();
  MoveToPage(targetPage - 1);
}

void ScrollSnapRect::MoveToPage(std::int32_t page) {
  Log("MoveToPage " + std::to_string(page));
  // The old move must end first, or two routines would pull the content to different pages.
  StopMoving();
  if (pagePositions.empty()) return;
  page = UpdateTargetPage(page);
  move_ = StartRoutine(SmoothMove(page));
}

std::int32_t ScrollSnapRect::UpdateTargetPage(std::int32_t page) {
  page = ClampPage(page);
  if (page != targetPage) {
    newPageSelected.Raise(page);
    targetPage = page;
    UpdateButtonVisibility(page);
  }
  return page;
}

std::int32_t ScrollSnapRect::GetNearestPage() const {
  const engine::RectTransform* c = content();
  if (pagePositions.empty() || c == nullptr) return currentPage;
  const engine::Vector2 at = c->anchoredPosition();
  std::int32_t nearest = 0;
  float best = (pagePositions[0] - at).sqrMagnitude();
  for (size_t i = 1; i < pagePositions.size(); ++i) {
    const float d = (pagePositions[i] - at).sqrMagnitude();
    // The strict comparison gives a tie to the lower page. At x -1400 with pages 1000 wide, page 1
    // is 400 away and page 2 is 600, so 1 is returned.
    if (d < best) {
      best = d;
      nearest = static_cast<std::int32_t>(i);
    }
  }
  return nearest;
}

void ScrollSnapRect::StopMoving() {
  StopRoutine(move_);
  move_.Reset();
}

void ScrollSnapRect::UpdateButtonVisibility(std::int32_t page) {
  // With 3 pages, page 0 hides the previous button and page 2 the next one; a single page hides
  // both.
  Show(prevButton.Get(), page != 0);
  Show(nextButton.Get(), page + 1 != pageCount);
}

engine::Routine ScrollSnapRect::SmoothMove(std::int32_t page) {
  targetPage = page;
  smoothMoveTarget = pagePositions[static_cast<size_t>(page)];
  // The content is fetched anew each frame, and the routine ends without a snap if it has gone.
  while (engine::RectTransform* c = content()) {
    const engine::Vector2 at = c->anchoredPosition();
    // The precision is compared with a squared distance, so a value of 4 means within 2 units.
    if ((smoothMoveTarget - at).sqrMagnitude() <= smoothMovePrecision) {
      SnapToPage(page);
      co_return;
    }
    // The step is a share of the remaining distance: a rate of 10 and a frame of 0.02 s cover 0.2
    // of it. The cap at 1 keeps a long frame from overshooting, and unscaled time keeps the move
    // going when game time is paused.
    const float k = std::min(1.0f, decelerationRate * engine::Time::unscaledDeltaTime());
    c->SetAnchoredPosition(engine::Vector2::LerpUnclamped(at, smoothMoveTarget, k));
    co_await engine::NextFrame{};
  }
}

void ScrollSnapRect::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  if (Blocked()) return;
  // The drag starts from the page nearest to where the content is now, which may lie between pages
  // if a move was under way. No signal is raised here.
  targetPage = currentPage = GetNearestPage();
  StopMoving();
  IsDragging = false;
}

void ScrollSnapRect::OnDrag(engine::PointerEventData& /*eventData*/) {
  if (Blocked() || IsDragging) return;
  engine::RectTransform* c = content();
  if (c == nullptr) return;
  // This flag lets only the first drag event of a gesture record the start time and position that
  // OnEndDrag measures from.
  IsDragging = true;
  timeStamp = engine::Time::realtimeSinceStartup();
  startPosition = c->anchoredPosition();
  UpdateTargetPage(GetNearestPage());
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  if (Blocked()) return;
  engine::RectTransform* c = content();
  if (c != nullptr) {
    const engine::Vector2 at = c->anchoredPosition();
    // In a horizontal view, content dragged from x 0 to -150 gives d 150, which leads to the next
    // page if it counts as a fast swipe. On a screen 1000 wide its share is 0.15, which must
    // exceed fastSwipeFraction.
    const float d = isHorizontal ? startPosition.x - at.x : at.y - startPosition.y;
    const float screen = static_cast<float>(isHorizontal ? engine::Screen::width() : engine::Screen::height());
    if (IsFastSwipe() && std::fabs(d / screen) > fastSwipeFraction && std::fabs(d) < fastSwipeThresholdLimit) {
      if (d > 0.0f) {
        NextScreen();
      } else {
        PreviousScreen();
      }
    } else {
      // A slow, short or very long drag settles on the nearest page, without the click sound of
      // the button path.
      MoveToPage(GetNearestPage());
    }
  }
  IsDragging = false;
}

}  // namespace flipride
