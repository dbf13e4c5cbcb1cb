#pragma once

#include <string>
#include <vector>

#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace flipride {

// Something that holds a pager still while it is busy.
class IScrollSnapRectInputBlocker {
 public:
  virtual ~IScrollSnapRectInputBlocker() = default;
  virtual bool IsBlocking() const = 0;
};

// Turns a scroll view into a pager: the active children of its content are
// pages the size of the viewport; a drag ends on the nearest page, or, when
// it is a fast swipe (shorter than `fastSwipeMaxTime` real seconds, farther
// than `fastSwipeFraction` of the screen and shorter than a page), on the
// next or previous page; page buttons step through the pages. While its
// blocker blocks, the scroll view is off and drags and buttons do nothing.
// A content without active children has no pages: the pager then stays
// where it is.
class ScrollSnapRect : public engine::UIBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  template <class V>
  void Fields(V& v) {
    v("autoOpen", autoOpen);
    v("startingPage", startingPage);
    v("fastSwipeMaxTime", fastSwipeMaxTime, engine::FieldFlags::NonNegative);
    v("fastSwipeFraction", fastSwipeFraction, engine::FieldFlags::NonNegative);
    v("smoothMovePrecision", smoothMovePrecision, engine::FieldFlags::NonNegative);
    v("decelerationRate", decelerationRate, engine::FieldFlags::NonNegative);
    v("prevButton", prevButton);
    v("nextButton", nextButton);
    v("scrollView", scrollView);
    v("log", log);
  }

  bool autoOpen = true;
  std::int32_t startingPage = 0;
  float fastSwipeMaxTime = 0.3f;
  float fastSwipeFraction = 0.2f;
  float smoothMovePrecision = 0.25f;
  float decelerationRate = 10.0f;
  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> nextButton;
  float fastSwipeThresholdLimit = 0.0f;
  engine::Ref<engine::ScrollRect> scrollView;
  bool isHorizontal = true;
  std::int32_t pageCount = 0;
  std::int32_t targetPage = 0;
  std::int32_t currentPage = 0;
  engine::Vector2 smoothMoveTarget;
  std::vector<engine::Vector2> pagePositions;
  bool IsDragging = false;
  float timeStamp = 0.0f;
  engine::Vector2 startPosition;
  ZK::IntEvent newPageSelected;
  ZK::IntEvent arrivedAtPage;
  bool log = false;
  IScrollSnapRectInputBlocker* blocker = nullptr;

  engine::ScrollRect* ScrollView() const { return scrollView.Get(); }
  engine::RectTransform* content() const;
  engine::RectTransform* viewPort() const;
  bool IsHandlingInertia() const { return move_.IsRunning(); }
  bool IsFastSwipe() const;
  void AddInputBlocker(IScrollSnapRectInputBlocker* b) { blocker = b; }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

  void OpenPage(std::int32_t page, std::int32_t pages);
  void NextScreen();
  void PreviousScreen();
  void MoveToPage(std::int32_t page);
  std::int32_t UpdateTargetPage(std::int32_t page);
  void SnapToPage(std::int32_t page);
  std::int32_t GetNearestPage() const;
  void StopMoving();
  void UpdateButtonVisibility(std::int32_t page);
  void Log(const std::string& message) const;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  bool Blocked() const { return blocker != nullptr && blocker->IsBlocking(); }
  std::int32_t ClampPage(std::int32_t page) const;
  void LayOutPages();
  engine::Routine SmoothMove(std::int32_t page);

  engine::RoutineHandle move_;
};

}  // namespace flipride
