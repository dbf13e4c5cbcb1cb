#pragma once

#include "core/time/IUdpTransport.h"

namespace ZK::NetworkTime {

// getaddrinfo and plain POSIX UDP sockets. Both waits notice a cancellation
// within kCancelCheck: a look-up still running then finishes on its own
// thread and is thrown away.
class PosixUdpTransport final : public IUdpTransport {
 public:
  static constexpr std::chrono::milliseconds kCancelCheck{20};

  std::optional<std::vector<IpAddress>> Resolve(const std::string& host,
                                                const engine::CancellationToken& cancel) override;
  UdpDatagram Exchange(const IpEndPoint& to, std::span<const std::uint8_t> request, std::size_t maxLength,
                       std::chrono::milliseconds timeout, const engine::CancellationToken& cancel) override;
};

}  // namespace ZK::NetworkTime
