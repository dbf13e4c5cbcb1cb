/*
 * Turns counts and times into values for the UI. Fillbar maps a count to a fill amount and either
 * shows it at once or lets a routine approach it frame by frame. Counter and UITimer store a
 * number and raise events for their listeners.
 */
#include "presentation/ui/Fillbar.h"

#include "core/util/Format.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "presentation/ui/SetTextCore.h"

namespace flipride {

bool Fillbar::SetFill(std::uint32_t current, std::uint32_t min, std::uint32_t max, bool animateRequested) {
  const float c = static_cast<float>(current), lo = static_cast<float>(min), hi = static_cast<float>(max);
  // Converting to float before subtracting keeps a current below min from wrapping around as
  // unsigned; it clamps to 0 instead. Equal bounds would divide by zero.
  float t = lo == hi ? 0.0f : engine::Mathf::Clamp01((c - lo) / (hi - lo));
  // With visualBarFill at 0.9, 5 of 10 shows 0.45, while 10 of 10 shows 1.
  if (current < max) t *= visualBarFill;
  return SetFill(t, animateRequested);
}

bool Fillbar::SetFill(float fillAmount, bool animateRequested) {
  // Compares with the goal, not the amount on show, so repeating a request during a move changes
  // nothing.
  if (animateRequested && engine::Mathf::Approximately(fillAmount, currentGoal_)) return false;
  currentGoal_ = fillAmount;
  if (animateRequested && animate) {
    // A running routine reads the goal anew each frame, so a changed goal needs no second routine.
    if (!move_.IsRunning()) move_ = StartRoutine(MoveToGoal());
    return true;
  }
  // The shown amount now equals the goal, so a routine still running ends at its next check.
  Show(fillAmount);
  return true;
}

void Fillbar::Show(float amount) {
  currentLerp_ = amount;
  if (engine::Image* image = fill.Get()) image->SetFillAmount(amount);
}

engine::Routine Fillbar::MoveToGoal() {
  while (!engine::Mathf::Approximately(currentLerp_, currentGoal_)) {
    const float dt = animateWithUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    Show(engine::Mathf::MoveTowards(currentLerp_, currentGoal_, animSpeed * dt));
    co_await engine::NextFrame{};
  }
  move_.Reset();
}

void Fillbar::SetFillAndText(std::uint32_t current, std::uint32_t min, std::uint32_t max, bool animateRequested) {
  if (SetFill(current, min, max, animateRequested)) SetText(current, max);
}

void Fillbar::SetText(std::uint32_t current, std::uint32_t max) {
  if (SetTextCore* text = txtElement.Get()) text->SetTextNoFormat(ZK::Format(format, current, max));
}

void Fillbar::OnDisable() {
  StopRoutine(move_);
  move_.Reset();
}

namespace {

// Sums wrap around the int32 range instead of overflowing.
std::int32_t Wrapped(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

}  // namespace

void Counter::Add(std::int32_t plus) {
  if (plus == 0) return;
  // The direction comes from the sign of the addend, not from the result: adding 1 to 2147483647
  // wraps to -2147483648 and still raises onValueUp.
  HandleValueOf(Wrapped(std::int64_t{lastValue} + plus), plus > 0);
}

void Counter::Subtract(std::int32_t minus) {
  if (minus == 0) return;
  HandleValueOf(Wrapped(std::int64_t{lastValue} - minus), minus < 0);
}

bool Counter::HandleValueOf(std::int32_t value, bool higher) {
  if (value == lastValue) return false;
  // Stored before the events, so listeners that read the counter see the new value.
  lastValue = value;
  onValueChanged.Raise(value);
  if (higher) {
    onValueUp.Raise(value);
  } else {
    onValueDown.Raise(value);
  }
  return true;
}

void UITimer::SetMax(float value) {
  max_ = value;
  // Raised even when the value is unchanged; listeners receive the fraction, not the time.
  onLerpChange.Raise(LerpValue());
}

void UITimer::SetCurrent(float value) {
  current_ = value;
  onLerpChange.Raise(LerpValue());
}

float UITimer::LerpValue() const { return max_ == 0.0f ? 0.0f : engine::Mathf::Clamp01(current_ / max_); }

}  // namespace flipride
