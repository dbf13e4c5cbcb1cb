#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/time/IUdpTransport.h"

namespace ZK::NetworkTime {

// An answer arrived but was not believable; the message says why.
class BadAnswerError : public NetworkError {
 public:
  using NetworkError::NetworkError;
};

class NetworkTimeUtility {
 public:
  // 1900-01-01 00:00:00 UTC.
  static DateTime ntpEpoch();

  // Every address of `host`; empty when the look-up failed.
  static std::optional<std::vector<IpAddress>> GetHostIPsAsync(IUdpTransport& transport, const std::string& host,
                                                               const engine::CancellationToken& cancel);

  // One SNTP exchange; the server's transmit time, kind UTC. Throws
  // NetworkError (BadAnswerError for an answer that fails the checks) and
  // engine::OperationCanceledException.
  static DateTime GetNetworkTime(IUdpTransport& transport, const IpEndPoint& ipEndPoint, float timeout,
                                 const engine::CancellationToken& cancel);

  // The receive time-out in milliseconds for a time-out in seconds.
  static std::int32_t TimeoutMilliseconds(float timeout);
  static DateTime FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction);
};

}  // namespace ZK::NetworkTime
