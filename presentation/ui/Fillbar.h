#pragma once

#include <cstdint>
#include <string>

#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

namespace flipride {

class SetTextCore;

// A progress shown as the fill amount of an image, with an optional text of
// the current and the largest count. An unfinished count never shows more
// than `visualBarFill`, so only a complete one looks full. Animated requests
// (with `animate` on) move the bar at `animSpeed` fill units per second;
// others set it at once.
class Fillbar : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("txtElement", txtElement);
    v("fill", fill);
    v("animate", animate);
    v("animSpeed", animSpeed, engine::FieldFlags::NonNegative);
    v("visualBarFill", visualBarFill);
    v("animateWithUnscaledTime", animateWithUnscaledTime);
    v("format", format);
  }

  engine::Ref<SetTextCore> txtElement;
  engine::Ref<engine::Image> fill;
  bool animate = false;
  float animSpeed = 3.0f;
  float visualBarFill = 1.0f;
  bool animateWithUnscaledTime = false;
  std::string format = "{0} / {1}";

  float currentGoal() const { return currentGoal_; }
  float currentLerp() const { return currentLerp_; }
  bool IsAnimating() const { return move_.IsRunning(); }
  void SetFormat(std::string f) { format = std::move(f); }

  // False when nothing changed.
  bool SetFill(std::uint32_t current, std::uint32_t min, std::uint32_t max, bool animateRequested);
  bool SetFill(std::uint32_t current, std::uint32_t max, bool animateRequested) {
    return SetFill(current, 0u, max, animateRequested);
  }
  bool SetFill(float fillAmount, bool animateRequested);
  void SetFillAndText(std::uint32_t current, std::uint32_t min, std::uint32_t max, bool animateRequested);
  void SetFillAndText(std::uint32_t current, std::uint32_t max, bool animateRequested) {
    SetFillAndText(current, 0u, max, animateRequested);
  }
  void SetText(std::uint32_t current, std::uint32_t max);

  void OnDisable() override;

 private:
  engine::Routine MoveToGoal();
  void Show(float amount);

  float currentGoal_ = -1.0f;
  float currentLerp_ = -1.0f;
  engine::RoutineHandle move_;
};

// An integer that tells listeners whether a change went up or down.
class Counter : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("lastValue", lastValue);
  }

  std::int32_t lastValue = 0;
  ZK::IntEvent onValueChanged;
  ZK::IntEvent onValueUp;
  ZK::IntEvent onValueDown;

  std::int32_t LastValue() const { return lastValue; }
  operator std::int32_t() const { return lastValue; }  // NOLINT: a counter reads as its value

  bool SetValue(std::int32_t value) { return HandleValueOf(value, lastValue < value); }
  bool HandleValue(std::int32_t value) { return HandleValueOf(value, lastValue < value); }
  void Add(std::int32_t plus);
  void Subtract(std::int32_t minus);

 protected:
  virtual bool HandleValueOf(std::int32_t value, bool higher);
};

// A time pair (`current` of `max`) that reports its progress fraction.
class UITimer : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("max", max_);
    v("current", current_);
  }

  ZK::FloatEvent onLerpChange;

  float Max() const { return max_; }
  void SetMax(float value);
  float Current() const { return current_; }
  void SetCurrent(float value);
  // 0 while max is 0, else current / max within 0..1.
  float LerpValue() const;

 private:
  float max_ = 0.0f;
  float current_ = 0.0f;
};

}  // namespace flipride
