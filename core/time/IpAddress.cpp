/*
 * Converts IP addresses and end points between text, socket structures and one 16-byte array. The
 * bytes stay in network order throughout, so they are copied without swapping, and the family
 * decides whether 4 or 16 of them count. Ports are held in host order and swapped only when a
 * socket address is filled.
 */
#include "core/time/IpAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace ZK::NetworkTime {

IpAddress IpAddress::V4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  IpAddress ip;
  ip.family_ = Family::V4;
  ip.bytes_[0] = a;
  ip.bytes_[1] = b;
  ip.bytes_[2] = c;
  ip.bytes_[3] = d;
  return ip;
}

std::optional<IpAddress> IpAddress::Parse(std::string_view text) {
  // inet_pton needs a terminating null, which a string_view doesn't promise.
  std::string s(text);
  IpAddress ip;
  if (inet_pton(AF_INET, s.c_str(), ip.bytes_.data()) == 1) {
    ip.family_ = Family::V4;
    return ip;
  }
  if (inet_pton(AF_INET6, s.c_str(), ip.bytes_.data()) == 1) {
    ip.family_ = Family::V6;
    return ip;
  }
  return std::nullopt;
}

std::optional<IpAddress> IpAddress::FromSockaddr(const sockaddr* address) {
  if (address == nullptr) return std::nullopt;
  IpAddress ip;
  if (address->sa_family == AF_INET) {
    sockaddr_in in{};
    // Copying into a local of the right type avoids alignment and aliasing trouble. The caller's
    // memory must hold the full structure for its family.
    std::memcpy(&in, address, sizeof in);
    ip.family_ = Family::V4;
    std::memcpy(ip.bytes_.data(), &in.sin_addr, 4);
    return ip;
  }
  if (address->sa_family == AF_INET6) {
    sockaddr_in6 in6{};
    std::memcpy(&in6, address, sizeof in6);
    ip.family_ = Family::V6;
    std::memcpy(ip.bytes_.data(), &in6.sin6_addr, 16);
    ip.scopeId_ = in6.sin6_scope_id;
    return ip;
  }
  return std::nullopt;
}

std::string IpAddress::ToString() const {
  char text[INET6_ADDRSTRLEN] = {};
  const int af = family_ == Family::V4 ? AF_INET : AF_INET6;
  if (inet_ntop(af, bytes_.data(), text, sizeof text) == nullptr) return "?";
  std::string result(text);
  // The scope tells apart equal link-local addresses on different interfaces, giving text such as
  // "fe80::1%2".
  if (family_ == Family::V6 && scopeId_ != 0) result += "%" + std::to_string(scopeId_);
  return result;
}

unsigned IpEndPoint::ToSockaddr(sockaddr_storage& out) const {
  // Clears the whole storage, as the structures copied in are smaller than it.
  std::memset(&out, 0, sizeof out);
  if (address.family() == IpAddress::Family::V4) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(port);
    std::memcpy(&in.sin_addr, address.bytes().data(), 4);
    std::memcpy(&out, &in, sizeof in);
    return sizeof in;
  }
  sockaddr_in6 in6{};
  in6.sin6_family = AF_INET6;
  in6.sin6_port = htons(port);
  std::memcpy(&in6.sin6_addr, address.bytes().data(), 16);
  in6.sin6_scope_id = address.scopeId();
  std::memcpy(&out, &in6, sizeof in6);
  return sizeof in6;
}

std::string IpEndPoint::ToString() const {
  if (address.family() == IpAddress::Family::V6) {
    // Brackets keep the address's own colons apart from the one before the port.
    return "[" + address.ToString() + "]:" + std::to_string(port);
  }
  return address.ToString() + ":" + std::to_string(port);
}

}  // namespace ZK::NetworkTime
