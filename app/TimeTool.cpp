/*
 * Asks a time server for the network time and prints it with its distance from the device clock.
 * Arguments overwrite a copy of the default settings, a client queries over UDP with them, and the
 * outcome is a report on standard output or a message on standard error. The exit code is 0 for an
 * answer or help, 1 when no confident time came back and 2 for a bad command line.
 */
#include "app/TimeTool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "core/time/DeviceClock.h"
#include "core/time/NtpServerUtility.h"
#include "core/time/PosixUdpTransport.h"
#include "core/time/TimeServerAddress.h"
#include "core/time/UnbiasedTimeSettings.h"
#include "engine/platform/CancellationToken.h"

namespace flipride {
namespace {

constexpr const char* kUsage = "usage: game time [--server HOST[:PORT]] [--timeout SECONDS]";

}  // namespace

int RunTimeCommand(const std::vector<std::string>& args) {
  using namespace ZK::NetworkTime;
  const UnbiasedTimeSettings defaults;
  NtpSettings settings = defaults.Ntp();
  settings.maxRetry = 1;
  settings.attemptDelay = 0;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << "\n";
      return 0;
    }
    // Tested ahead of both options, so the ++i in their branches cannot step past the end of args.
    if ((arg == "--server" || arg == "--timeout") && i + 1 >= args.size()) {
      std::cerr << "game time: " << arg << " needs a value\n" << kUsage << "\n";
      return 2;
    }
    if (arg == "--server") {
      const auto server = TimeServerAddress::Parse(args[++i], static_cast<std::uint16_t>(defaults.ntpPort));
      if (!server) {
        std::cerr << "game time: bad server \"" << args[i] << "\" (expected HOST[:PORT])\n";
        return 2;
      }
      settings.ntpServer = server->host;
      settings.ntpPort = server->port;
    } else if (arg == "--timeout") {
      char* end = nullptr;
      const float seconds = std::strtof(args[++i].c_str(), &end);
      // strtof leaves end at the start when it finds no number, else at the first unread
      // character, so "abc" and "5s" both fail, as do "inf", "nan", zero and negative values.
      if (end == args[i].c_str() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0.0f) {
        std::cerr << "game time: bad timeout \"" << args[i] << "\" (expected seconds above 0)\n";
        return 2;
      }
      settings.receiveTimeout = seconds;
    } else {
      std::cerr << "game time: unknown argument \"" << arg << "\"\n" << kUsage << "\n";
      return 2;
    }
  }

  const TimeServerAddress asked{settings.ntpServer, static_cast<std::uint16_t>(settings.ntpPort)};
  // A host that itself contains colons gets brackets to keep them apart from the port's: ::1 with
  // port 123 prints as [::1]:123.
  const std::string serverText = (asked.host.find(':') != std::string::npos ? "[" + asked.host + "]" : asked.host) +
                                 ":" + std::to_string(asked.port);

  NtpServerUtility client(std::make_shared<PosixUdpTransport>());
  const TimeData data = client.GetTimeFromNtpAsync(settings, engine::CancellationToken());
  // Read straight after the query returns, because any time spent between the two readings would
  // show up in the offset.
  const ZK::DateTime device = ZK::DeviceClock::UtcNow();
  if (!data.confidenceIsHigh) {
    std::cerr << "game time: no time from " << serverText << ": "
              << (client.lastError().empty() ? "no answer" : client.lastError()) << "\n";
    return 1;
  }

  // A tick is 100 nanoseconds, so 1e7 make a second: a difference of 2,500,000 ticks prints as
  // +0.250 s, and a plus sign means the device clock is behind.
  const double offsetSeconds = static_cast<double>(data.time.Ticks() - device.Ticks()) / 1e7;
  char offset[48];
  std::snprintf(offset, sizeof offset, "%+.3f s", offsetSeconds);
  std::cout << "server  " << serverText;
  if (!client.goodServers().empty()) {
    std::cout << " (answered by " << client.goodServers().begin()->second.ToString() << ")";
  }
  std::cout << "\nutc     " << data.time.ToString("yyyy-MM-dd HH:mm:ss.fff") << "\noffset  " << offset
            << " (network time minus device clock)\n";
  return 0;
}

}  // namespace flipride
