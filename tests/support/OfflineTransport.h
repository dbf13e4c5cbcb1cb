/*
 * Replaces the UDP transport with one whose two operations fail in their own ways, an empty result
 * and an exception, without opening a socket.
 */
#pragma once

// No network in tests: every look-up of the trusted clock fails at once.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/time/IUdpTransport.h"

namespace testsupport {

class OfflineTransport : public ZK::NetworkTime::IUdpTransport {
 public:
  // No value at all, rather than an empty list of addresses.
  std::optional<std::vector<ZK::NetworkTime::IpAddress>> Resolve(const std::string&,
                                                                 const engine::CancellationToken&) override {
    return std::nullopt;
  }
  // Throws without waiting for the timeout it is given.
  ZK::NetworkTime::UdpDatagram Exchange(const ZK::NetworkTime::IpEndPoint&, std::span<const std::uint8_t>, std::size_t,
                                        std::chrono::milliseconds, const engine::CancellationToken&) override {
    throw ZK::NetworkTime::NetworkError("offline");
  }
};

}  // namespace testsupport
