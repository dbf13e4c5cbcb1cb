/*
 * Replaces only the name look-up of a UDP transport and forwards each exchange to a real
 * PosixUdpTransport. The mutex and the atomic counter let a test change the list or read the count
 * while a request runs on another thread.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "core/time/PosixUdpTransport.h"

namespace ZK::NetworkTime::testing {

// Real loopback sockets, but the host name resolves to the addresses a test
// hands out.
class ScriptedResolver final : public IUdpTransport {
 public:
  explicit ScriptedResolver(std::vector<IpAddress> addresses = {}) : addresses_(std::move(addresses)) {}

  void SetAddresses(std::vector<IpAddress> addresses) {
    std::lock_guard lock(mutex_);
    addresses_ = std::move(addresses);
  }
  int resolveCount() const { return resolves_.load(); }

  std::optional<std::vector<IpAddress>> Resolve(const std::string&, const engine::CancellationToken& cancel) override {
    // Throws before the count rises, so a cancelled look-up isn't counted.
    cancel.ThrowIfCancellationRequested();
    ++resolves_;
    std::lock_guard lock(mutex_);
    // An empty list stands for a failed look-up, reported as no value and not as an empty result.
    // It still counts.
    if (addresses_.empty()) return std::nullopt;
    return addresses_;
  }

  UdpDatagram Exchange(const IpEndPoint& to, std::span<const std::uint8_t> request, std::size_t maxLength,
                       std::chrono::milliseconds timeout, const engine::CancellationToken& cancel) override {
    return sockets_.Exchange(to, request, maxLength, timeout, cancel);
  }

 private:
  PosixUdpTransport sockets_;
  std::mutex mutex_;
  std::vector<IpAddress> addresses_;
  std::atomic<int> resolves_{0};
};

}  // namespace ZK::NetworkTime::testing
