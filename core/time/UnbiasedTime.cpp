/*
 * Keeps a UTC reading from two anchors: the reading is the network anchor plus the game time
 * passed since the game anchor. Initialize() has to come first, because Step() and RequestTime()
 * return at once while ntp_ is null. When the interval is over, Step() starts a request, and later
 * steps poll it through RequestTime() until TakeOver() moves the anchors, records the status and
 * raises an event. The static functions manage one registered clock, which is either owned here or
 * belongs to other code.
 */
#include "core/time/UnbiasedTime.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "core/time/PosixUdpTransport.h"
#include "engine/loop/Time.h"

namespace ZK::NetworkTime {
namespace {

constexpr const char* kCategory = "Time";
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Does not own the clock; it may point to the one in OwnedInstance() or to one that registered
// itself in Initialize().
UnbiasedTime* registeredInstance = nullptr;

// Far beyond any sensible refresh interval, and far from overflowing the tick
// arithmetic of the schedule.
constexpr std::int64_t kMaxIntervalTicks = 100LL * 365 * 86'400 * kTicksPerSecond;
// In ticks this is 1e18, which still fits in 64 bits.
constexpr double kMaxGameSeconds = 1e11;

// A negative interval counts as zero, so a request becomes due as soon as game time moves past the
// anchor.
std::int64_t ClampInterval(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, kMaxIntervalTicks); }

// Pins the seconds to about 922 billion either way, so the multiplication cannot overflow.
std::int64_t SecondsToTicks(std::int64_t seconds) {
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kTicksPerSecond;
  return std::clamp(seconds, -limit, limit) * kTicksPerSecond;
}

std::unique_ptr<UnbiasedTime>& OwnedInstance() {
  static std::unique_ptr<UnbiasedTime> owned;
  return owned;
}

// CreateInstance() copies these, so a change does not reach a clock that already exists.
UnbiasedTimeSettings& InstanceSettings() {
  static UnbiasedTimeSettings settings;
  return settings;
}

}  // namespace

// The device time is read here so that UtcNow() has an answer even before Initialize().
UnbiasedTime::UnbiasedTime(UnbiasedTimeSettings settings, Environment environment)
    : settings_(std::move(settings)),
      unscaledTime_(std::move(environment.unscaledTime)),
      transport_(std::move(environment.transport)),
      now_(DeviceClock::UtcNow()) {
  if (!unscaledTime_) unscaledTime_ = [] { return engine::Time::unscaledTimeAsDouble(); };
  if (!transport_) transport_ = std::make_shared<PosixUdpTransport>();
}

UnbiasedTime::~UnbiasedTime() {
  Shutdown();
  if (registeredInstance == this) registeredInstance = nullptr;
}

UnbiasedTime& UnbiasedTime::Instance() {
  if (registeredInstance == nullptr) return CreateInstance();
  return *registeredInstance;
}

UnbiasedTime& UnbiasedTime::CreateInstance() {
  auto& owned = OwnedInstance();
  // The old clock is shut down and destroyed before the new one exists, so its destructor cannot
  // clear the new registration.
  owned.reset();
  owned = std::make_unique<UnbiasedTime>(InstanceSettings());
  // Registered before Initialize(), which fills the pointer only when it is null; this also
  // displaces a clock that other code had registered.
  registeredInstance = owned.get();
  owned->Initialize();
  return *owned;
}

void UnbiasedTime::SetInstanceSettings(const UnbiasedTimeSettings& settings) { InstanceSettings() = settings; }

bool UnbiasedTime::HasInstance() { return registeredInstance != nullptr; }

void UnbiasedTime::DestroyInstance() {
  auto& owned = OwnedInstance();
  // A clock that other code registered stays the instance.
  if (registeredInstance == owned.get()) registeredInstance = nullptr;
  owned.reset();
}

TimeStatus UnbiasedTime::Status() {
  return registeredInstance != nullptr ? registeredInstance->status_ : TimeStatus::Uninitialized;
}

// Game time cut to whole seconds, so 12.9 s gives 120,000,000 ticks and the reading moves in
// one-second steps. A reading that is not finite counts as zero.
std::int64_t UnbiasedTime::UnscaledTicks() const {
  const double seconds = unscaledTime_();
  if (!std::isfinite(seconds)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::clamp(seconds, -kMaxGameSeconds, kMaxGameSeconds))) *
         kTicksPerSecond;
}

void UnbiasedTime::Initialize() {
  if (registeredInstance == nullptr) registeredInstance = this;
  shutDown_ = false;
  ntp_ = std::make_shared<NtpServerUtility>(transport_);
  SetNow(DeviceClock::UtcNow());
  // A schedule anchor one offline interval back makes the first answer be
  // taken over as soon as it is there; the network anchor is moved back by
  // the same amount so that the reading starts at the device time.
  const std::int64_t gameTicks = UnscaledTicks();
  lastGameTicks_ = -ClampInterval(settings_.intervalOfflineTicks);
  // With a device time of D, game time 5 s and an offline interval of 60 s, the anchors are D - 65
  // s and -60 s, and the reading is D - 65 + 5 + 60 = D.
  lastNetworkTicks_ = now_.Ticks() - gameTicks + lastGameTicks_;
  RequestTime();
}

void UnbiasedTime::RequestTime() {
  if (shutDown_ || ntp_ == nullptr) return;
  // One request at a time: a finished one is taken over, a running one is left alone, and neither
  // call starts another.
  if (getTimeTask_.valid()) {
    if (getTimeTask_.IsCompleted()) TakeOver();
    return;
  }
  if (settings_.ntpServer.empty()) {
    StayOffline();
    return;
  }
  if (settings_.ntpPort < 1 || settings_.ntpPort > 65535) {
    DevLog::LogError(kCategory, "Time server port " + std::to_string(settings_.ntpPort) +
                                    " is not a UDP port; no time will be asked for");
  }
  status_ = TimeStatus::Updating;
  DisposeTask();
  timeTaskCanceller_ = std::make_unique<engine::CancellationTokenSource>();
  const engine::CancellationToken token = timeTaskCanceller_->Token();
  // The worker owns copies of everything it reads.
  getTimeTask_ = engine::Tasks::Run(
      [ntp = ntp_, request = settings_.Ntp()](const engine::CancellationToken& cancel) {
        return ntp->GetTimeFromNtpAsync(request, cancel);
      },
      token);
}

void UnbiasedTime::Step() {
  if (shutDown_ || ntp_ == nullptr) return;
  const std::int64_t interval =
      ClampInterval(confidenceIsHigh_ ? settings_.intervalTicks : settings_.intervalOfflineTicks);
  const std::int64_t gameTicks = UnscaledTicks();
  // Starting a request leaves the anchor where it is, so this stays true on the following frames
  // and each of them polls the task.
  if (gameTicks - lastGameTicks_ > interval) RequestTime();
  // Keeps the sum within the ticks a DateTime can hold.
  now_ = DateTime(std::clamp(lastNetworkTicks_ + gameTicks - lastGameTicks_, DateTime::MinTicks, DateTime::MaxTicks),
                  DateTimeKind::Utc);
}

void UnbiasedTime::OnApplicationFocus(bool focus) {
  if (!focus || shutDown_) return;
  const std::int64_t sinceAnchor = UnscaledTicks() - lastGameTicks_;
  // The distance counts in both directions, so game time that has fallen behind the anchor also
  // leads to a request.
  if ((sinceAnchor < 0 ? -sinceAnchor : sinceAnchor) > ClampInterval(settings_.intervalTicks)) {
    RequestTime();
  }
}

void UnbiasedTime::TakeOver() {
  TimeData data;
  if (getTimeTask_.IsCompletedSuccessfully()) {
    data = getTimeTask_.Result();
  } else {
    if (const std::exception_ptr error = getTimeTask_.Exception()) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        DevLog::LogError(kCategory, std::string("Time request ended with an error: ") + e.what());
      } catch (...) {
        DevLog::LogError(kCategory, "Time request ended with an unknown error");
      }
    }
    data = TimeData::CreateFailedTime();
  }
  // Read only now that the worker has finished, since it uses the same client.
  for (const std::string& rejected : ntp_->rejectedAnswers()) {
    DevLog::LogError(kCategory, "Time answer rejected: " + rejected);
  }

  status_ = data.timeStatus;
  confidenceIsHigh_ = data.confidenceIsHigh;
  DisposeTask();

  const std::int64_t gameTicks = UnscaledTicks();
  // Only a high-confidence answer resets the reading. Any other answer has its time ignored, but
  // the game anchor still moves, so the next request waits a full offline interval.
  if (data.confidenceIsHigh) {
    lastGameTicks_ = gameTicks;
    SetNow(data.time);
    lastNetworkTicks_ = now_.Ticks();
  } else {
    CarryReadingOn(gameTicks);
  }

  // The event follows the status, not the confidence, and is raised last so that handlers see the
  // new anchors and an empty task slot.
  if (status_ == TimeStatus::Success) {
    onTimeUpdated_.Raise();
  } else {
    onTimeRequestFailed_.Raise();
  }
}

// Carries the reading on from where it is, so that it never runs back.
void UnbiasedTime::CarryReadingOn(std::int64_t gameTicks) {
  lastNetworkTicks_ += gameTicks - lastGameTicks_;
  lastGameTicks_ = gameTicks;
}

// With no time server set nothing is asked of the network: the reading runs
// on from the device clock at low confidence, as it does offline.
void UnbiasedTime::StayOffline() {
  // Logged only on the change into Failed, not again at each interval.
  if (status_ != TimeStatus::Failed) DevLog::Log(kCategory, "No time server is set: network time is off");
  status_ = TimeStatus::Failed;
  confidenceIsHigh_ = false;
  CarryReadingOn(UnscaledTicks());
}

void UnbiasedTime::DisposeTask() {
  if (timeTaskCanceller_) {
    timeTaskCanceller_->Cancel();
    timeTaskCanceller_.reset();
  }
  // An empty task makes valid() false, which lets RequestTime() start the next one.
  getTimeTask_ = engine::Task<TimeData>();
}

void UnbiasedTime::Shutdown() {
  // Set before waiting, so no new request can start; Initialize() clears it again.
  shutDown_ = true;
  if (!getTimeTask_.valid()) return;
  if (timeTaskCanceller_) timeTaskCanceller_->Cancel();
  if (!getTimeTask_.Wait(kShutdownWait)) {
    // The worker holds its own references, so leaving it behind is safe.
    DevLog::LogError(kCategory, "Time request did not stop in time at shutdown");
  }
  DisposeTask();
}

// Keeps now_ in UTC, which the anchors rely on because they take its raw ticks. A kind other than
// Utc or Local throws.
void UnbiasedTime::SetNow(DateTime value) {
  switch (value.Kind()) {
    case DateTimeKind::Utc:
      now_ = value;
      return;
    case DateTimeKind::Local:
      now_ = value.ToUniversalTime();
      return;
    default:
      throw std::invalid_argument("value should have a valid DateTimeKind");
  }
}

// Drops any part of a second: 15,000,000 ticks read as 1.
std::int64_t UnbiasedTime::RefreshInterval() const { return settings_.intervalTicks / kTicksPerSecond; }
void UnbiasedTime::SetRefreshInterval(std::int64_t seconds) { settings_.intervalTicks = SecondsToTicks(seconds); }
std::int64_t UnbiasedTime::RefreshIntervalOffline() const { return settings_.intervalOfflineTicks / kTicksPerSecond; }
void UnbiasedTime::SetRefreshIntervalOffline(std::int64_t seconds) {
  settings_.intervalOfflineTicks = SecondsToTicks(seconds);
}

}  // namespace ZK::NetworkTime
