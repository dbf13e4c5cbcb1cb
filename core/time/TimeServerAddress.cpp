/*
 * Splits a server text into host and port, giving nullopt for text it cannot accept. Parse tells
 * the forms apart by a leading bracket and by the number of colons.
 */
#include "core/time/TimeServerAddress.h"

#include <charconv>

namespace ZK::NetworkTime {
namespace {

std::optional<std::uint16_t> ParsePort(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end test is what refuses
  // "123x".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<TimeServerAddress> TimeServerAddress::Parse(std::string_view text, std::uint16_t defaultPort) {
  TimeServerAddress address;
  address.port = defaultPort;
  std::string_view host = text;
  if (!text.empty() && text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // For "[::1]:8123" the bracket closes at index 4, which leaves "::1" as host and ":8123" as
    // rest.
    host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      const auto port = ParsePort(rest.substr(1));
      if (!port) return std::nullopt;
      address.port = *port;
    }
  } else if (const std::size_t colon = text.find(':');
             colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
    // Exactly one colon separates a port; "::1" has two and stays whole with the default port.
    host = text.substr(0, colon);
    const auto port = ParsePort(text.substr(colon + 1));
    if (!port) return std::nullopt;
    address.port = *port;
  }
  // Nothing is trimmed, so a leading space is refused too.
  if (host.empty() || host.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  address.host = std::string(host);
  return address;
}

}  // namespace ZK::NetworkTime
