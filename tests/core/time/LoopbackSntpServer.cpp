/*
 * Runs a scripted UDP time server on its own thread, so client tests can exchange real datagrams
 * over loopback. The constructor binds the sockets and starts the thread. Run then polls for a
 * request, records it, copies the current settings under the mutex and answers from that copy.
 * Tests steer it through the setters and watch it through atomic counters, so both sides may act
 * at the same time.
 */
#include "LoopbackSntpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace ZK::NetworkTime::testing {
namespace {

int BindUdp(const IpAddress& address, std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  std::memcpy(&in.sin_addr, address.bytes().data(), 4);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Binding to port 0 lets the kernel choose, so the real port has to be read back from the socket.
std::uint16_t BoundPort(int fd) {
  sockaddr_in in{};
  socklen_t length = sizeof in;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&in), &length);
  return ntohs(in.sin_port);
}

// Network byte order, highest byte first: 0xE79C3E80 at offset 32 is stored as E7 9C 3E 80.
void PutUInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

LoopbackSntpServer::LoopbackSntpServer(std::string address, std::uint16_t port) {
  address_ = IpAddress::Parse(address).value_or(IpAddress::V4(127, 0, 0, 1));
  fd_ = BindUdp(address_, port);
  if (fd_ < 0) return;
  port_ = BoundPort(fd_);
  otherFd_ = BindUdp(address_, 0);
  // Started last, because Run reads both descriptors without a lock. A failed bind returns earlier
  // and leaves no thread to join.
  thread_ = std::thread([this] { Run(); });
}

LoopbackSntpServer::~LoopbackSntpServer() {
  // The thread must have ended before the sockets close, since it may still be polling or sending
  // on them.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
  if (otherFd_ >= 0) ::close(otherFd_);
}

void LoopbackSntpServer::SetTransmitTime(std::uint32_t seconds, std::uint32_t fraction) {
  std::lock_guard lock(mutex_);
  seconds_ = seconds;
  fraction_ = fraction;
}

void LoopbackSntpServer::SetResponder(Responder responder) {
  std::lock_guard lock(mutex_);
  responder_ = std::move(responder);
}

void LoopbackSntpServer::SetSilent() {
  SetResponder([](const std::vector<std::uint8_t>&) { return std::optional<std::vector<std::uint8_t>>(); });
}

void LoopbackSntpServer::SetAnswerDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

void LoopbackSntpServer::SetAnswerFromOtherPort(bool on) {
  std::lock_guard lock(mutex_);
  fromOtherPort_ = on;
}

std::vector<std::vector<std::uint8_t>> LoopbackSntpServer::requests() const {
  std::lock_guard lock(mutex_);
  return received_;
}

bool LoopbackSntpServer::WaitForRequests(int count, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (requests_.load() < count) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::vector<std::uint8_t> LoopbackSntpServer::StandardAnswer(const std::vector<std::uint8_t>& request,
                                                             std::uint32_t seconds, std::uint32_t fraction) {
  std::vector<std::uint8_t> answer(48, 0);
  answer[0] = 0x24;  // leap 0, version 4, mode 4
  answer[1] = 2;     // stratum
  answer[2] = 6;
  answer[3] = 0xEC;
  if (request.size() >= 48) {
    // The request's transmit timestamp (bytes 40 to 47) returns as the originate timestamp (bytes
    // 24 to 31), which ties the answer to its request. A shorter request leaves that field zero.
    std::memcpy(&answer[24], &request[40], 8);
  }
  PutUInt32(answer, 32, seconds);
  PutUInt32(answer, 36, fraction);
  PutUInt32(answer, 40, seconds);
  PutUInt32(answer, 44, fraction);
  return answer;
}

void LoopbackSntpServer::Run() {
  std::vector<std::uint8_t> buffer(2048);
  while (!stop_) {
    pollfd fd{fd_, POLLIN, 0};
    // The 10 ms limit bounds how long a stop request goes unnoticed while no datagram arrives.
    if (::poll(&fd, 1, 10) <= 0) continue;
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n < 0) continue;
    std::vector<std::uint8_t> request(buffer.begin(), buffer.begin() + n);

    Responder responder;
    std::uint32_t seconds, fraction;
    std::chrono::milliseconds delay;
    bool otherPort;
    {
      std::lock_guard lock(mutex_);
      received_.push_back(request);
      responder = responder_;
      seconds = seconds_;
      fraction = fraction_;
      delay = delay_;
      otherPort = fromOtherPort_;
    }
    // Counted after the request is stored, so a test that has seen the count finds the bytes in
    // requests().
    ++requests_;

    const std::optional<std::vector<std::uint8_t>> answer =
        responder ? responder(request) : StandardAnswer(request, seconds, fraction);
    if (!answer) continue;

    // Waits in 5 ms steps with the mutex released, so setters don't block and the destructor can
    // cut the delay short.
    const auto sendAt = std::chrono::steady_clock::now() + delay;
    while (!stop_ && std::chrono::steady_clock::now() < sendAt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (stop_) break;
    // Counted before sending, so a client holding the answer already sees it in answerCount().
    ++answers_;
    ::sendto(otherPort ? otherFd_ : fd_, answer->data(), answer->size(), 0, reinterpret_cast<sockaddr*>(&from),
             fromLength);
  }
}

}  // namespace ZK::NetworkTime::testing
