#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/time/IpAddress.h"

namespace ZK::NetworkTime::testing {

// A UDP time server on a loopback address for the client tests. By default it
// answers every request like a stratum-2 server; `responder` can change the
// answer or keep silent.
class LoopbackSntpServer {
 public:
  // No value: no answer.
  using Responder = std::function<std::optional<std::vector<std::uint8_t>>(const std::vector<std::uint8_t>& request)>;

  // Port 0 picks a free one.
  explicit LoopbackSntpServer(std::string address = "127.0.0.1", std::uint16_t port = 0);
  ~LoopbackSntpServer();
  LoopbackSntpServer(const LoopbackSntpServer&) = delete;
  LoopbackSntpServer& operator=(const LoopbackSntpServer&) = delete;

  bool ok() const { return fd_ >= 0; }
  std::uint16_t port() const { return port_; }
  IpAddress address() const { return address_; }

  // The transmit timestamp of the default answer.
  void SetTransmitTime(std::uint32_t seconds, std::uint32_t fraction);
  void SetResponder(Responder responder);
  void SetSilent();
  // Holds each answer back this long (stopping the server cuts it short).
  void SetAnswerDelay(std::chrono::milliseconds delay);
  // Sends answers from a second socket, i.e. from another port.
  void SetAnswerFromOtherPort(bool on);

  int requestCount() const { return requests_.load(); }
  int answerCount() const { return answers_.load(); }
  std::vector<std::vector<std::uint8_t>> requests() const;
  // Blocks until `count` requests have arrived or the timeout passed.
  bool WaitForRequests(int count, std::chrono::milliseconds timeout) const;

  // A correct answer to `request` with the given transmit timestamp.
  static std::vector<std::uint8_t> StandardAnswer(const std::vector<std::uint8_t>& request, std::uint32_t seconds,
                                                  std::uint32_t fraction);

 private:
  void Run();

  int fd_ = -1;
  int otherFd_ = -1;
  IpAddress address_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> answers_{0};
  mutable std::mutex mutex_;
  Responder responder_;
  std::uint32_t seconds_ = 0xE79C3E80u;
  std::uint32_t fraction_ = 0x80000000u;
  std::chrono::milliseconds delay_{0};
  bool fromOtherPort_ = false;
  std::vector<std::vector<std::uint8_t>> received_;
  std::thread thread_;
};

}  // namespace ZK::NetworkTime::testing
