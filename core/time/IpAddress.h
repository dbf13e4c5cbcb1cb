#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;
struct sockaddr_storage;

namespace ZK::NetworkTime {

// An IPv4 or IPv6 address as the resolver returns it.
class IpAddress {
 public:
  enum class Family : std::uint8_t { V4 = 4, V6 = 6 };

  IpAddress() = default;
  static IpAddress V4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
  // Numeric text only ("127.0.0.1", "::1"); no name look-up.
  static std::optional<IpAddress> Parse(std::string_view text);
  // Empty when the socket address is neither IPv4 nor IPv6.
  static std::optional<IpAddress> FromSockaddr(const sockaddr* address);

  Family family() const { return family_; }
  const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
  std::uint32_t scopeId() const { return scopeId_; }

  std::string ToString() const;

  friend auto operator<=>(const IpAddress&, const IpAddress&) = default;

 private:
  Family family_ = Family::V4;
  std::array<std::uint8_t, 16> bytes_{};  // IPv4 uses the first four
  std::uint32_t scopeId_ = 0;
};

struct IpEndPoint {
  IpAddress address;
  std::uint16_t port = 0;

  // Fills `out` and returns the length to pass to the socket calls.
  unsigned ToSockaddr(sockaddr_storage& out) const;
  // "1.2.3.4:123" or "[::1]:123".
  std::string ToString() const;

  friend auto operator<=>(const IpEndPoint&, const IpEndPoint&) = default;
};

}  // namespace ZK::NetworkTime
