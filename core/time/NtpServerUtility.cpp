/*
 * Runs one time request as up to maxRetry attempts, each choosing an address, asking it once and
 * pausing after a failure. GetHostIPAsync prefers the server that answered last and otherwise
 * walks the resolved addresses, normally leaving out those that failed. GetTimeFromNtp files the
 * outcome in goodServers_ or badServers_, which outlive the request and steer later choices, while
 * hostIPs_ and the error texts start afresh with each request. GetTimeFromNtpAsync has to run
 * first, since the other steps read the settings_ and cancel_ it stores.
 */
#include "core/time/NtpServerUtility.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include "core/time/NetworkTimeUtility.h"

namespace ZK::NetworkTime {

NtpServerUtility::NtpServerUtility(std::shared_ptr<IUdpTransport> transport) : transport_(std::move(transport)) {}

TimeData NtpServerUtility::GetTimeFromNtpAsync(const NtpSettings& settings, const engine::CancellationToken& cancel) {
  settings_ = settings;
  cancel_ = cancel;
  hostIPs_.reset();
  rejectedAnswers_.clear();
  lastError_.clear();
  // The range is checked here because TryGetNetworkTime narrows the port to 16 bits, where 65659
  // would turn into 123.
  if (settings_.ntpPort < 1 || settings_.ntpPort > 65535) {
    lastError_ = "bad time server port " + std::to_string(settings_.ntpPort);
    return TimeData::CreateFailedTime();
  }
  try {
    for (int attempt = 0; attempt < settings_.maxRetry; ++attempt) {
      if (cancel.IsCancellationRequested()) break;
      if (const auto address = GetHostIPAsync(attempt)) {
        TimeData data = GetTimeFromNtp(*address);
        if (data.confidenceIsHigh) {
          hostIPs_.reset();
          lastError_.clear();
          return data;
        }
      } else {
        lastError_ = "no address for \"" + settings_.ntpServer + "\"";
      }
      if (cancel.WaitFor(std::chrono::milliseconds(std::max(settings_.attemptDelay, 0)))) break;
    }
  } catch (const engine::OperationCanceledException&) {
    // A cancelled request ends like a failed one; the server is not blamed.
  }
  if (cancel.IsCancellationRequested()) lastError_ = "cancelled";
  hostIPs_.reset();
  return TimeData::CreateFailedTime();
}

std::optional<IpAddress> NtpServerUtility::GetHostIPAsync(int attempt) {
  if (!goodServers_.empty()) return goodServers_.begin()->second;

  // Once the attempts run past the list, the host is resolved again and only addresses not marked
  // bad are appended. If A and B both failed and nothing else turns up, attempt 2 wraps to index 2
  // % 2 = 0 and asks A again.
  if (!hostIPs_ || attempt >= static_cast<int>(hostIPs_->size())) {
    const auto resolved = NetworkTimeUtility::GetHostIPsAsync(*transport_, settings_.ntpServer, cancel_);
    if (resolved && !resolved->empty()) {
      if (!hostIPs_) {
        hostIPs_.emplace();
        hostIPs_->reserve(resolved->size());
      }
      auto usable = [&](const IpAddress& ip) { return !badServers_.contains(ip); };
      bool anyUsable = false;
      for (const IpAddress& ip : *resolved) anyUsable = anyUsable || usable(ip);
      // Every address failed once: give them another chance rather than
      // never asking this server again.
      if (!anyUsable && hostIPs_->empty()) badServers_.clear();
      for (const IpAddress& ip : *resolved) {
        if (usable(ip)) hostIPs_->push_back(ip);
      }
    }
    if (!hostIPs_ || hostIPs_->empty()) {
      hostIPs_.reset();
      return std::nullopt;
    }
  }
  return (*hostIPs_)[static_cast<std::size_t>(attempt) % hostIPs_->size()];
}

TimeData NtpServerUtility::GetTimeFromNtp(const IpAddress& address) {
  DateTime time;
  if (TryGetNetworkTime(address, time)) {
    goodServers_.clear();
    goodServers_[address] = address;
    return TimeData(time);
  }
  goodServers_.erase(address);
  badServers_[address] = address;
  return TimeData();
}

bool NtpServerUtility::TryGetNetworkTime(const IpAddress& address, DateTime& time) {
  const IpEndPoint endPoint{address, static_cast<std::uint16_t>(settings_.ntpPort)};
  try {
    time = NetworkTimeUtility::GetNetworkTime(*transport_, endPoint, settings_.receiveTimeout, cancel_);
    return true;
  } catch (const engine::OperationCanceledException&) {
    // Passed on so that GetTimeFromNtp is left before it marks the address as bad.
    throw;
  } catch (const BadAnswerError& e) {
    lastError_ = endPoint.ToString() + ": " + e.what();
    rejectedAnswers_.push_back(lastError_);
  } catch (const std::exception& e) {
    lastError_ = endPoint.ToString() + ": " + e.what();
  }
  time = DateTime();
  return false;
}

}  // namespace ZK::NetworkTime
