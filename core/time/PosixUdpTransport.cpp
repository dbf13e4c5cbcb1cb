/*
 * Looks up host names and trades single UDP datagrams through POSIX calls, cutting its waits into
 * slices of kCancelCheck so that a cancellation is noticed between them. Resolve hands the
 * blocking look-up to a detached thread and waits on a state object that both sides share.
 * Exchange opens a socket for the one call, sends the request and loops until a matching datagram,
 * an error, a cancellation or the deadline ends it. No state is kept between calls.
 */
#include "core/time/PosixUdpTransport.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/platform/CancellationToken.h"

namespace ZK::NetworkTime {
namespace {

// Sole owner of a descriptor, closing it on every way out of Exchange, exceptions included.
// Copying is off because two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string ErrnoText(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// Gives nullopt for an empty host or a failed look-up, and otherwise the convertible addresses in
// getaddrinfo's order, with repeats dropped.
std::optional<std::vector<IpAddress>> ResolveNow(const std::string& host) {
  if (host.empty()) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Asking for one socket type keeps getaddrinfo from listing the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return std::nullopt;
  std::vector<IpAddress> addresses;
  for (addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    auto ip = IpAddress::FromSockaddr(entry->ai_addr);
    if (ip && std::find(addresses.begin(), addresses.end(), *ip) == addresses.end()) {
      addresses.push_back(*ip);
    }
  }
  ::freeaddrinfo(list);
  return addresses;
}

// Held through a shared_ptr by the waiting call and the look-up thread, so it lives until the
// later of them lets go. The mutex guards finished and result.
struct PendingLookUp {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::optional<std::vector<IpAddress>> result;
};

std::uint16_t PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return 0;
}

}  // namespace

std::optional<std::vector<IpAddress>> PosixUdpTransport::Resolve(const std::string& host,
                                                                 const engine::CancellationToken& cancel) {
  cancel.ThrowIfCancellationRequested();
  // getaddrinfo cannot be interrupted, so it gets a thread of its own that may
  // outlive this call; it only touches the shared state.
  auto pending = std::make_shared<PendingLookUp>();
  try {
    // Both captures are copies, because a cancelled Resolve returns while this thread still needs
    // the host name and the shared state.
    std::thread([pending, host] {
      auto result = ResolveNow(host);
      {
        // The result and the flag change under one lock, so the waiter can neither see finished
        // without its result nor miss the wake-up between its test and its sleep.
        std::lock_guard lock(pending->mutex);
        pending->result = std::move(result);
        pending->finished = true;
      }
      pending->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    // Without a thread to spare, the caller waits for getaddrinfo itself.
    return ResolveNow(host);
  }
  std::unique_lock lock(pending->mutex);
  // wait_for returns the predicate's value, so false means that a slice ran out with the look-up
  // still going, and a spurious wake-up does not end the loop.
  while (!pending->done.wait_for(lock, kCancelCheck, [&] { return pending->finished; })) {
    if (cancel.IsCancellationRequested()) throw engine::OperationCanceledException();
  }
  return std::move(pending->result);
}

UdpDatagram PosixUdpTransport::Exchange(const IpEndPoint& to, std::span<const std::uint8_t> request,
                                        std::size_t maxLength, std::chrono::milliseconds timeout,
                                        const engine::CancellationToken& cancel) {
  using std::chrono::steady_clock;
  cancel.ThrowIfCancellationRequested();

  sockaddr_storage peer{};
  const socklen_t peerLength = to.ToSockaddr(peer);
  FileDescriptor sock(::socket(peer.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (sock.get() < 0) throw NetworkError(ErrnoText("socket", errno));
  // Connecting makes the kernel drop datagrams from anyone else and report a
  // closed port as an error.
  if (::connect(sock.get(), reinterpret_cast<const sockaddr*>(&peer), peerLength) != 0) {
    throw NetworkError(ErrnoText("connect", errno));
  }
  if (::send(sock.get(), request.data(), request.size(), 0) < 0) {
    throw NetworkError(ErrnoText("send", errno));
  }

  UdpDatagram answer;
  answer.data.resize(maxLength);
  // Fixed once before the loop, so interrupted polls and ignored datagrams do not lengthen the
  // wait. A negative time-out counts as zero.
  const auto deadline = steady_clock::now() + std::max(timeout, std::chrono::milliseconds(0));
  for (;;) {
    cancel.ThrowIfCancellationRequested();
    // Rounding up turns a remainder of 0.4 ms into 1 ms; cutting it to 0 would report the time-out
    // before the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) {
      throw NetworkError("no answer within " + std::to_string(timeout.count()) + " ms");
    }
    pollfd fd{sock.get(), POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(std::min(left, kCancelCheck).count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw NetworkError(ErrnoText("poll", errno));
    }
    if (ready == 0) continue;

    // The events in fd are not looked at: a pending socket error also makes poll return 1, and
    // recvfrom then delivers it as errno.
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    // MSG_TRUNC makes the call report the datagram's full size.
    const ssize_t n = ::recvfrom(sock.get(), answer.data.data(), answer.data.size(), MSG_TRUNC,
                                 reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      throw NetworkError(ErrnoText("receive", errno));
    }
    const auto source = IpAddress::FromSockaddr(reinterpret_cast<const sockaddr*>(&from));
    const std::uint16_t sourcePort = PortOf(from);
    if (!source || source->family() != to.address.family() || source->bytes() != to.address.bytes() ||
        sourcePort != to.port) {
      continue;
    }
    // The length stays the size on the wire while the data is cut to maxLength: 100 bytes received
    // with a maxLength of 72 give length 100 and 72 bytes of data, so a caller can tell that
    // something is missing.
    answer.length = static_cast<std::size_t>(n);
    answer.data.resize(std::min(answer.length, maxLength));
    answer.from = IpEndPoint{*source, sourcePort};
    return answer;
  }
}

}  // namespace ZK::NetworkTime
