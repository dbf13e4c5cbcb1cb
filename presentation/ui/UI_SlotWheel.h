/*
 * Runs a reel by repeating one movement, a step of exactly one slot. SetupSpin must come first: it
 * builds the views once and gives them random contents; StartSpin then starts the routine that
 * chains the steps. Each step takes two callables, one giving the speed for the frame and one
 * filling a view that wraps round, and the phases of a spin differ only in these. The base class
 * places and recycles views by their rectangles, while subclasses write the content through
 * SetItem.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/ValueEvents.h"
#include "core/util/Port.h"
#include "core/util/ArgumentException.h"
#include "core/values/CardRarity.h"
#include "core/values/ScaledCurve.h"
#include "engine/asset/Fields.h"
#include "engine/loop/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ports/PresentationPorts.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace flipride {

// A slot-machine reel: a column of 2 x `padding` + 1 item views (copies of
// `itemTemplate`, whose place and height define the wheel) that moves down
// one slot at a time, each view leaving at the bottom coming back at the top
// with new content. A spin runs free for `spinSeconds` along a speed curve
// picked at random (items per second over the normalised spin time), then
// brings the prize in at the top and `padding` steps later stops with it in
// the centre slot.
template <class View, class Content>
class UI_SlotWheelBase : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("wheelTransform", wheelTransform);
    v("padding", padding, engine::FieldFlags::NonNegative);
    v("itemTemplate", itemTemplate);
    v("spinSeconds", spinSeconds, engine::FieldFlags::NonNegative);
    v("speedOverTime", speedOverTime);
    v("finalSpeed", finalSpeed, engine::FieldFlags::NonNegative);
  }

  engine::Ref<engine::RectTransform> wheelTransform;
  std::int32_t padding = 1;
  engine::Ref<View> itemTemplate;
  float spinSeconds = 2.3f;
  std::vector<ZK::ScaledCurve> speedOverTime;
  float finalSpeed = 1.0f;
  // Raised on each frame of a step with the speed in items per second, before the views move.
  ZK::FloatEvent currentSpeed;
  ZK::VoidEvent itemRecycled;
  ZK::VoidEvent spinStart;
  ZK::VoidEvent finalItemRotation;
  // Unset until SetupSpin, which StartSpin tells apart from an empty list: unset is a wrong order
  // of calls, while with an empty list each prize index is out of range.
  std::optional<std::vector<Content>> possibleContents;
  std::vector<engine::Ref<View>> items;
  std::int32_t visibleCount = 0;
  float popOutPoint = 0.0f;
  float popInOffset = 0.0f;
  float wheelCenter = 0.0f;
  float itemHeight = 100.0f;
  bool IsSceneSetup = false;

  bool IsSpinning() const { return spin_.IsRunning(); }

  // Works only once, so the template and `padding` must be in place before the first call; a
  // template changed later is not picked up.
  void SceneSetup() {
    if (IsSceneSetup) return;
    View* view = itemTemplate.Get();
    engine::RectTransform* templateRect = view ? RectOf(*view) : nullptr;
    if (templateRect != nullptr) {
      wheelCenter = templateRect->anchoredPosition().y;
      itemHeight = templateRect->rect().height;
      // Hidden after its rectangle has been read; the copies are switched on one by one below.
      view->gameObject()->SetActive(false);
    }
    visibleCount = 2 * padding + 1;
    // Half a slot below the lowest slot. With padding 1, height 100 and centre 0 the slots lie at
    // -100, 0 and 100, the limit is -150 and a wrap lifts a view by 300.
    popOutPoint = wheelCenter - itemHeight * static_cast<float>(padding) - itemHeight * 0.5f;
    popInOffset = itemHeight * static_cast<float>(visibleCount);
    for (int i = 0; i < visibleCount && view != nullptr; ++i) {
      View* copy = engine::Instantiate(*view, wheelTransform ? wheelTransform->transform() : nullptr);
      if (copy == nullptr) continue;
      copy->gameObject()->SetName("Item " + std::to_string(i));
      // The first copy takes the lowest slot and the last the highest, `padding` slots either side
      // of the centre.
      if (engine::RectTransform* rect = RectOf(*copy)) rect->SetAnchoredPosition({0.0f, CalcOffset(i - padding)});
      items.emplace_back(copy);
      copy->gameObject()->SetActive(true);
    }
    IsSceneSetup = true;
  }

  float CalcOffset(int wheelPos) const { return wheelCenter + itemHeight * static_cast<float>(wheelPos); }

  void SetupSpin(std::vector<Content> contents) {
    SceneSetup();
    possibleContents = std::move(contents);
    ResetWheel();
  }

  void ResetWheel() {
    for (const engine::Ref<View>& item : items) {
      if (View* v = item.Get()) ChangeItemToRandom(*v);
    }
  }

  virtual void ChangeItemToRandom(View& item) {
    // With no contents the view keeps what it shows.
    if (!possibleContents || possibleContents->empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(possibleContents->size()));
    SetItem(item, (*possibleContents)[static_cast<size_t>(pick)]);
  }
  virtual void ChangeSpriteToPrize(View& item, int prizeIndex) {
    // The index is not checked here. StartSpin checked it against the contents of that moment, so
    // the list has to stay the same until the prize has come in.
    SetItem(item, (*possibleContents)[static_cast<size_t>(prizeIndex)]);
  }
  virtual void SetItem(View& item, const Content& content) = 0;

  // None while a spin runs.
  engine::RoutineHandle StartSpin(int prizeIndex) {
    if (IsSpinning()) return {};
    // Tested before the index, since the range check below reads the list.
    if (!possibleContents) throw ZK::InvalidOperationException("call SetupSpin first");
    if (prizeIndex < 0 || prizeIndex >= static_cast<int>(possibleContents->size())) {
      throw ZK::ArgumentOutOfRangeException("prizeIndex", std::to_string(prizeIndex),
                                            "Specified argument was out of the range of valid values.");
    }
    spin_ = this->StartRoutine(Spinning(prizeIndex));
    return spin_;
  }

 protected:
  static engine::RectTransform* RectOf(const View& view) {
    return view.gameObject()->template GetComponent<engine::RectTransform>();
  }

  // Moves every item down by exactly one slot.
  engine::Routine RotateToNextPositions(std::function<void(View&)> onReEntry, std::function<float()> getNewSpeed) {
    float moved = 0.0f;
    const float target = itemHeight;
    // A step ends only when the whole slot has been covered, so its length in time depends on the
    // speeds it is given.
    while (!engine::Mathf::Approximately(moved, target)) {
      const float speed = getNewSpeed();
      currentSpeed.Raise(speed);
      // At 10 items a second, height 100 and a frame of 0.02 s this moves 20 units, so a step
      // takes five frames. MoveTowards cuts the last move at the target, which keeps a fast frame
      // from carrying the wheel past the slot.
      const float next = engine::Mathf::MoveTowards(moved, target, speed * itemHeight * engine::Time::deltaTime());
      const float delta = next - moved;
      moved = next;
      MoveItems(delta, onReEntry);
      co_await engine::NextFrame{};
    }
  }

  engine::Routine Spinning(int prizeIndex) {
    spinStart.Raise();
    if (IUISamples* samples = Port<IUISamples>::Current()) samples->Play(UISample::SlotMachine);
    const ZK::ScaledCurve* curve =
        speedOverTime.empty()
            ? nullptr
            : &speedOverTime[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(speedOverTime.size())))];
    // Advanced only by `freeSpeed`, which holds it by reference. Both live in this routine's
    // frame, so the reference stays valid across the waits.
    float elapsed = 0.0f;
    auto random = [this](View& v) { ChangeItemToRandom(v); };
    auto freeSpeed = [this, curve, &elapsed] {
      elapsed += engine::Time::deltaTime();
      // Clamped because the last free step can run beyond `spinSeconds`; at 1.15 s of 2.3 s the
      // curve is read at 0.5.
      const float t = spinSeconds > 0.0f ? engine::Mathf::Clamp01(elapsed / spinSeconds) : 0.0f;
      return curve ? curve->Evaluate(t) : finalSpeed;
    };
    auto fixedSpeed = [this] { return finalSpeed; };
    auto prize = [this, prizeIndex](View& v) { ChangeSpriteToPrize(v, prizeIndex); };
    // Each step is made first and then awaited, so no temporary lives
    // across the wait.
    while (elapsed <= spinSeconds) {
      // The time is checked between steps, so a step that has begun is finished, and even a
      // `spinSeconds` of 0 gives one free step.
      engine::Routine step = RotateToNextPositions(random, freeSpeed);
      co_await std::move(step);
    }
    // One view wraps in a step, so one view gets the prize. With padding 2 it ends this step two
    // slots above the centre, and the two steps that follow bring it down.
    engine::Routine prizeStep = RotateToNextPositions(prize, fixedSpeed);
    co_await std::move(prizeStep);
    const int steps = padding < 1 ? 1 : padding;
    for (int i = 0; i < steps; ++i) {
      // Raised as the last step begins, not when the wheel has stopped.
      if (i == steps - 1) finalItemRotation.Raise();
      engine::Routine step = RotateToNextPositions(random, fixedSpeed);
      co_await std::move(step);
    }
    spin_.Reset();
  }

 private:
  void MoveItems(float delta, const std::function<void(View&)>& onReEntry) {
    for (const engine::Ref<View>& item : items) {
      View* v = item.Get();
      engine::RectTransform* rect = v ? RectOf(*v) : nullptr;
      if (rect == nullptr) continue;
      engine::Vector2 p = rect->anchoredPosition();
      p.y -= delta;
      // A move is at most one slot, so one wrap is enough. Adding the offset instead of setting
      // the top position keeps the overshoot: with a limit of -150 and an offset of 300, -160
      // becomes 140 and the spacing stays even.
      if (p.y < popOutPoint) {
        // The new content goes on before the view is placed at the top, so listeners of
        // `itemRecycled` find it already changed.
        onReEntry(*v);
        itemRecycled.Raise();
        p.y += popInOffset;
      }
      rect->SetAnchoredPosition(p);
    }
  }

  engine::RoutineHandle spin_;
};

// A text and its colour on a reel.
struct SlotWheelText {
  std::string text;
  engine::Color color = engine::Color::white();

  SlotWheelText() = default;
  SlotWheelText(std::string t, engine::Color c) : text(std::move(t)), color(c) {}
  // The rarity's translated name in the colour.
  SlotWheelText(engine::Color c, CardRarity rarity);

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("color", color);
  }
};

// A reel of sprites shown on images.
class UI_ImageSlotWheel : public UI_SlotWheelBase<engine::Image, engine::Ref<engine::Sprite>> {
 public:
  void SetItem(engine::Image& item, const engine::Ref<engine::Sprite>& content) override;
};

// A reel of coloured texts.
class UI_TextSlotWheel : public UI_SlotWheelBase<engine::Text, SlotWheelText> {
 public:
  void SetItem(engine::Text& item, const SlotWheelText& content) override;
};

}  // namespace flipride
