#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/time/ITrustedTime.h"
#include "core/time/IUdpTransport.h"
#include "core/time/NtpServerUtility.h"
#include "core/time/TimeData.h"
#include "core/time/TimeStatus.h"
#include "core/time/UnbiasedTimeSettings.h"
#include "engine/platform/CancellationToken.h"
#include "engine/platform/Tasks.h"

namespace ZK::NetworkTime {

// The trusted UTC clock: the last network time plus the unscaled game time
// that has passed since it arrived. Asks again every intervalTicks while the
// confidence is high, every intervalOfflineTicks while it is low, and when
// focus comes back after more than intervalTicks. The exchange runs on a
// worker task; Step() only looks whether it has finished. Main thread only.
class UnbiasedTime final : public ITrustedTime {
 public:
  // What the clock reads besides the network; empty members take the engine's
  // unscaled time and the POSIX sockets.
  struct Environment {
    std::function<double()> unscaledTime;  // seconds since start
    std::shared_ptr<IUdpTransport> transport;
  };

  // How long Shutdown() waits for a running request to stop.
  static constexpr std::chrono::milliseconds kShutdownWait{2000};

  explicit UnbiasedTime(UnbiasedTimeSettings settings = {}, Environment environment = {});
  ~UnbiasedTime() override;
  UnbiasedTime(const UnbiasedTime&) = delete;
  UnbiasedTime& operator=(const UnbiasedTime&) = delete;

  // The application's clock, made and started on first use with the settings
  // given to SetInstanceSettings. A clock started by code becomes the
  // instance when there is none.
  static UnbiasedTime& Instance();
  static UnbiasedTime& CreateInstance();
  static void SetInstanceSettings(const UnbiasedTimeSettings& settings);
  static bool HasInstance();
  // Shuts the clock made by Instance() down and forgets it.
  static void DestroyInstance();
  // The instance's status; Uninitialized while there is none.
  static TimeStatus Status();

  // Anchors the reading on the device clock and starts the first request.
  void Initialize() override;
  DateTime UtcNow() const override { return now_; }
  bool ConfidenceIsHigh() const override { return confidenceIsHigh_; }
  EventAction& OnTimeUpdated() override { return onTimeUpdated_; }
  EventAction& OnTimeRequestFailed() override { return onTimeRequestFailed_; }
  void RequestTime() override;

  // Once per frame.
  void Step();
  void OnApplicationFocus(bool focus);
  // Cancels a running request and waits for it at most kShutdownWait; the
  // clock asks nothing more afterwards.
  void Shutdown();

  TimeStatus status() const { return status_; }
  UnbiasedTimeSettings& settings() { return settings_; }
  const UnbiasedTimeSettings& settings() const { return settings_; }

  // Whole seconds.
  std::int64_t RefreshInterval() const;
  void SetRefreshInterval(std::int64_t seconds);
  std::int64_t RefreshIntervalOffline() const;
  void SetRefreshIntervalOffline(std::int64_t seconds);

  std::int64_t UnscaledTicks() const;
  std::int64_t TicksSinceLastUpdate() const { return UnscaledTicks() - lastGameTicks_; }
  std::int64_t TimeTicks() const { return lastNetworkTicks_ + UnscaledTicks() - lastGameTicks_; }

  bool IsRequestRunning() const { return getTimeTask_.valid(); }
  // The SNTP client; read its tables only while no request runs.
  const NtpServerUtility& ntp() const { return *ntp_; }

 private:
  void TakeOver();
  void CarryReadingOn(std::int64_t gameTicks);
  void StayOffline();
  void DisposeTask();
  void SetNow(DateTime value);

  UnbiasedTimeSettings settings_;
  std::function<double()> unscaledTime_;
  std::shared_ptr<IUdpTransport> transport_;
  EventAction onTimeUpdated_;
  EventAction onTimeRequestFailed_;
  TimeStatus status_ = TimeStatus::Uninitialized;
  bool confidenceIsHigh_ = false;
  bool shutDown_ = false;
  engine::Task<TimeData> getTimeTask_;
  std::unique_ptr<engine::CancellationTokenSource> timeTaskCanceller_;
  std::int64_t lastGameTicks_ = 0;
  std::int64_t lastNetworkTicks_ = 0;
  DateTime now_;
  std::shared_ptr<NtpServerUtility> ntp_;
};

}  // namespace ZK::NetworkTime
