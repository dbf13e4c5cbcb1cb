/*
 * Asks a time server for the time in one UDP exchange and turns the answer into a UTC DateTime.
 * GetNetworkTime builds the request, sends it through the transport, checks the answer and only
 * then reads its timestamp. Transport exceptions pass through to the caller, and a rejected answer
 * becomes a BadAnswerError.
 */
#include "core/time/NetworkTimeUtility.h"

#include <cmath>
#include <limits>

#include "core/time/SntpPacket.h"
#include "core/time/TimeSpan.h"

namespace ZK::NetworkTime {

DateTime NetworkTimeUtility::ntpEpoch() {
  static const DateTime epoch(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  return epoch;
}

std::optional<std::vector<IpAddress>> NetworkTimeUtility::GetHostIPsAsync(IUdpTransport& transport,
                                                                          const std::string& host,
                                                                          const engine::CancellationToken& cancel) {
  return transport.Resolve(host, cancel);
}

std::int32_t NetworkTimeUtility::TimeoutMilliseconds(float timeout) {
  const float millis = timeout * 1000.0f;
  // Written as a negation so that NaN also gives 0.
  if (!(millis > 0.0f)) return 0;
  // As a float the int32 maximum rounds up to 2147483648, so >= stops every value the cast below
  // couldn't hold.
  if (millis >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(millis);
}

DateTime NetworkTimeUtility::FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction) {
  return ntpEpoch().AddTicks(SntpPacket::MillisecondsSinceEpoch(seconds, fraction) * TimeSpan::TicksPerMillisecond);
}

DateTime NetworkTimeUtility::GetNetworkTime(IUdpTransport& transport, const IpEndPoint& ipEndPoint, float timeout,
                                            const engine::CancellationToken& cancel) {
  // A new nonce for each request lets CheckAnswer match the answer to it.
  const std::uint64_t nonce = SntpPacket::RandomNonce();
  const auto request = SntpPacket::BuildRequest(nonce);
  const UdpDatagram answer = transport.Exchange(ipEndPoint, request, SntpPacket::kMaxAnswerSize,
                                                std::chrono::milliseconds(TimeoutMilliseconds(timeout)), cancel);
  const std::string problem = SntpPacket::CheckAnswer(answer.data, answer.length, nonce);
  if (!problem.empty()) throw BadAnswerError(problem);
  // The seconds come first and the fraction four bytes later.
  return FromNtpTimestamp(SntpPacket::ReadUInt32(answer.data, SntpPacket::kTransmitOffset),
                          SntpPacket::ReadUInt32(answer.data, SntpPacket::kTransmitOffset + 4));
}

}  // namespace ZK::NetworkTime
