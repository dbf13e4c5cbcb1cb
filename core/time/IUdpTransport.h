#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/IpAddress.h"
#include "engine/platform/CancellationToken.h"

namespace ZK::NetworkTime {

// A failed exchange: time-out, refused port, unreachable network, socket error.
class NetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct UdpDatagram {
  std::vector<std::uint8_t> data;  // at most the maxLength asked for
  std::size_t length = 0;          // size on the wire, larger than data when cut
  IpEndPoint from;
};

// The name look-up and the datagram exchange of the time client, behind an
// interface so tests can hand out their own addresses.
class IUdpTransport {
 public:
  virtual ~IUdpTransport() = default;

  // Every address the resolver gives, in its order; empty when the look-up
  // failed. Throws engine::OperationCanceledException when `cancel` is
  // requested meanwhile.
  virtual std::optional<std::vector<IpAddress>> Resolve(const std::string& host,
                                                        const engine::CancellationToken& cancel) = 0;

  // Sends `request` to `to` and waits up to `timeout` for one datagram coming
  // from exactly that address and port (others are dropped). Throws
  // NetworkError, or engine::OperationCanceledException, which says
  // nothing about the server.
  virtual UdpDatagram Exchange(const IpEndPoint& to, std::span<const std::uint8_t> request, std::size_t maxLength,
                               std::chrono::milliseconds timeout, const engine::CancellationToken& cancel) = 0;
};

}  // namespace ZK::NetworkTime
