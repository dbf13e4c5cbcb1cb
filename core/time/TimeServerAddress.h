#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZK::NetworkTime {

struct TimeServerAddress {
  std::string host;
  std::uint16_t port = 123;

  // "HOST", "HOST:PORT", "[IPv6]" or "[IPv6]:PORT"; a bare IPv6 address
  // counts as a host without port. Empty for anything else.
  static std::optional<TimeServerAddress> Parse(std::string_view text, std::uint16_t defaultPort = 123);
};

}  // namespace ZK::NetworkTime
