/*
 * Runs TimeServerAddress::Parse over a table of texts and checks the host and port it returns, or
 * that it returns nothing.
 */
#include <gtest/gtest.h>

#include "core/time/TimeServerAddress.h"

namespace ZK::NetworkTime {
namespace {

TEST(TimeServerAddressTest, HostWithOptionalPort) {
  struct Case {
    const char* text;
    const char* host;  // nullptr: refused
    std::uint16_t port;
  };
  // Brackets come off the host, and a port may follow them. Without brackets, two or more colons,
  // as in fe80::1, make the whole text the host, with port 123.
  const Case cases[] = {
      {"pool.ntp.org", "pool.ntp.org", 123},
      {"127.0.0.1:40123", "127.0.0.1", 40123},
      {"[::1]:5000", "::1", 5000},
      {"[::1]", "::1", 123},
      {"fe80::1", "fe80::1", 123},
      {"host:0", nullptr, 0},
      {"host:65536", nullptr, 0},
      {"host:12x", nullptr, 0},
      {"host:", nullptr, 0},
      {":123", nullptr, 0},
      {"", nullptr, 0},
      {"[::1", nullptr, 0},
      {"[::1]x", nullptr, 0},
      {"bad host", nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = TimeServerAddress::Parse(c.text);
    if (c.host == nullptr) {
      EXPECT_FALSE(parsed.has_value()) << c.text;
    } else {
      // ASSERT, because the next two checks dereference the optional.
      ASSERT_TRUE(parsed.has_value()) << c.text;
      EXPECT_EQ(parsed->host, c.host) << c.text;
      EXPECT_EQ(parsed->port, c.port) << c.text;
    }
  }
}

}  // namespace
}  // namespace ZK::NetworkTime
