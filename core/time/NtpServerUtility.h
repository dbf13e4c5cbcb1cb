#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/IUdpTransport.h"
#include "core/time/NtpSettings.h"
#include "core/time/TimeData.h"

namespace ZK::NetworkTime {

// The SNTP client of the trusted clock: a request is a short series of
// attempts over the server's addresses, remembering which answered and which
// failed. Runs on the clock's worker, one request at a time; the tables may be
// read on the main thread only while no request runs.
class NtpServerUtility {
 public:
  explicit NtpServerUtility(std::shared_ptr<IUdpTransport> transport);

  // One request with the worker's own copy of the settings; never throws.
  TimeData GetTimeFromNtpAsync(const NtpSettings& settings, const engine::CancellationToken& cancel);

  // The steps of a request, against the settings of the running request.
  std::optional<IpAddress> GetHostIPAsync(int attempt);
  TimeData GetTimeFromNtp(const IpAddress& address);
  bool TryGetNetworkTime(const IpAddress& address, DateTime& time);

  const std::string& ServerHostName() const { return settings_.ntpServer; }
  int PortNTP() const { return settings_.ntpPort; }
  int AttemptDelay() const { return settings_.attemptDelay; }
  int MaxRetries() const { return settings_.maxRetry; }

  // The server that answered last (at most one).
  const std::map<IpAddress, IpAddress>& goodServers() const { return goodServers_; }
  // Addresses whose exchange failed; cleared when they are all a host has.
  const std::map<IpAddress, IpAddress>& badServers() const { return badServers_; }
  // Answers of the last request that failed the checks, as "address: reason".
  const std::vector<std::string>& rejectedAnswers() const { return rejectedAnswers_; }
  // Why the last attempt of the last request failed; empty after a success.
  const std::string& lastError() const { return lastError_; }

 private:
  std::shared_ptr<IUdpTransport> transport_;
  NtpSettings settings_;
  engine::CancellationToken cancel_;
  std::map<IpAddress, IpAddress> goodServers_;
  std::map<IpAddress, IpAddress> badServers_;
  std::optional<std::vector<IpAddress>> hostIPs_;
  std::vector<std::string> rejectedAnswers_;
  std::string lastError_;
};

}  // namespace ZK::NetworkTime
