/*
 * Measures time as the seconds banked in accumulated_ plus, while running_ is set, the span since
 * startedAt_. A stop banks that span and a resume just takes a new start point, so the pause
 * between them is not counted. Run events and time-scale changes drive the clock through listeners
 * that Initialize adds and DeInitialize removes. Subtracted time is kept apart and applied by
 * GetElapsedTime on request.
 */
#include "gameplay/run/RunTimer.h"

#include <cmath>
#include <cstdlib>

#include "engine/loop/Time.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/TimeManager.h"

namespace flipride {

double RunTimer::Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

void RunTimer::Initialize() {
  RunState* state = runState.Get();
  if (state) {
    if (TimeManager* tm = state->TimeManager()) {
      tm->onTimeScaleChanged.AddListener(ZK::Callback<float>{this, &RunTimer::OnTimeScaleEvent});
    }
    state->playerFirstAccelerate.AddListener({this, &RunTimer::StartTimer});
    state->runFinished.AddListener({this, &RunTimer::StopTimer});
    state->playerDied.AddListener({this, &RunTimer::StopTimer});
    state->runStarted.AddListener({this, &RunTimer::ResetTimer});
  }
  initialized_ = true;
  // The clock runs from here on; runStarted later sets it back to zero and the first acceleration
  // starts it afresh.
  StartTimer();
}

// Each removal mirrors an addition in Initialize, so a listener added there needs its counterpart
// here.
void RunTimer::DeInitialize() {
  if (RunState* state = runState.Get()) {
    if (TimeManager* tm = state->TimeManager()) {
      tm->onTimeScaleChanged.RemoveListener(ZK::Callback<float>{this, &RunTimer::OnTimeScaleEvent});
    }
    state->playerFirstAccelerate.RemoveListener({this, &RunTimer::StartTimer});
    state->runFinished.RemoveListener({this, &RunTimer::StopTimer});
    state->playerDied.RemoveListener({this, &RunTimer::StopTimer});
    state->runStarted.RemoveListener({this, &RunTimer::ResetTimer});
  }
  initialized_ = false;
}

void RunTimer::StartTimer() {
  subtractTime_ = ZK::TimeSpan::Zero;
  accumulated_ = 0.0;
  startedAt_ = Now();
  running_ = true;
}

void RunTimer::ResetTimer() {
  subtractTime_ = ZK::TimeSpan::Zero;
  accumulated_ = 0.0;
  running_ = false;
}

void RunTimer::StopTimer() {
  // A finished run stops the clock twice, on playerDied and on runFinished; the check keeps the
  // second call from banking the same span again.
  if (running_) accumulated_ += Now() - startedAt_;
  running_ = false;
}

void RunTimer::ResumeTimer() {
  if (running_) return;
  startedAt_ = Now();
  running_ = true;
}

void RunTimer::ResumeIfStarted() {
  if (DidTimerStart()) ResumeTimer();
}

// Reads the time without the reduction, so subtracted seconds cannot make a used clock look
// unstarted. 0.9 ms counts as not started, 1 ms as started.
bool RunTimer::DidTimerStart() const { return GetElapsedTime(false).Ticks() >= ZK::TimeSpan::TicksPerMillisecond; }

// Any non-zero scale lets a stopwatch that has run go on, whatever stopped
// it: a revived bike's clock resumes with the game's time.
void RunTimer::OnTimeScaleEvent(float timescale) {
  if (timescale == 0.0f) {
    StopTimer();
    return;
  }
  ResumeIfStarted();
}

ZK::TimeSpan RunTimer::GetElapsedTime(bool applyReduction) const {
  double seconds = accumulated_;
  if (running_) seconds += Now() - startedAt_;
  const auto ticks = static_cast<std::int64_t>(std::floor(seconds * ZK::TimeSpan::TicksPerSecond));
  ZK::TimeSpan elapsed(ticks);
  // Goes negative when more was subtracted than has elapsed: 2 s less 5 s gives -3 s.
  if (applyReduction) elapsed = elapsed - subtractTime_;
  return elapsed;
}

std::string RunTimer::GetUIString(bool applyReduction) const { return GetUIString(GetElapsedTime(applyReduction)); }

std::string RunTimer::GetUIString(ZK::TimeSpan span) {
  const std::int32_t seconds = std::abs(span.Seconds());
  // Tenths are cut off, not rounded: 12.98 s gives 129 % 10 = 9. A negative span of -3.47 s gives
  // -34 % 10 = -4, and the absolute value keeps the character a digit.
  const std::int64_t tenths = std::llabs(span.Ticks() / (ZK::TimeSpan::TicksPerSecond / 10) % 10);
  std::string text;
  text += static_cast<char>('0' + seconds / 10);
  text += static_cast<char>('0' + seconds % 10);
  text += "<size=60%>.";
  text += static_cast<char>('0' + static_cast<int>(tenths));
  return text;
}

void RunTimer::SubtractTime(float seconds) { subtractTime_ += ZK::TimeSpan::FromSeconds(seconds); }

}  // namespace flipride
