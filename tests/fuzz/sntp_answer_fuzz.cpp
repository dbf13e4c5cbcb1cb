// libFuzzer target on the time client's handling of a server's answer: the
// datagram goes through one request of NtpServerUtility (answer checks,
// timestamp conversion, the server tables). Built and run by scripts/fuzz.sh.
//
// Input: a flags byte, then the datagram. Flag 1 copies the request's nonce
// into the answer's originate timestamp, so that answers which pass the
// checks are reached; flag 2 claims a longer datagram on the wire than was
// kept. With FUZZ_SEEDS=DIR set, the target writes seeds into DIR at start-up.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/time/DateTime.h"
#include "core/time/IUdpTransport.h"
#include "core/time/NtpServerUtility.h"
#include "core/time/SntpPacket.h"
#include "engine/platform/CancellationToken.h"
#include "engine/platform/Log.h"

namespace {

using ZK::NetworkTime::IpAddress;
using ZK::NetworkTime::IpEndPoint;
using ZK::NetworkTime::UdpDatagram;
namespace SntpPacket = ZK::NetworkTime::SntpPacket;

constexpr std::uint8_t kEchoNonce = 1;
constexpr std::uint8_t kLongerOnTheWire = 2;

// One address, and the fuzzer's bytes as the answer to every request.
class FuzzTransport final : public ZK::NetworkTime::IUdpTransport {
 public:
  FuzzTransport(std::uint8_t flags, std::vector<std::uint8_t> answer) : flags_(flags), answer_(std::move(answer)) {}

  std::optional<std::vector<IpAddress>> Resolve(const std::string&, const engine::CancellationToken&) override {
    return std::vector<IpAddress>{IpAddress::V4(127, 0, 0, 1)};
  }

  UdpDatagram Exchange(const IpEndPoint& to, std::span<const std::uint8_t> request, std::size_t maxLength,
                       std::chrono::milliseconds, const engine::CancellationToken&) override {
    UdpDatagram datagram;
    datagram.from = to;
    datagram.data = answer_;
    if ((flags_ & kEchoNonce) && request.size() >= SntpPacket::kTransmitOffset + 8 &&
        datagram.data.size() >= SntpPacket::kOriginateOffset + 8) {
      std::copy_n(request.begin() + SntpPacket::kTransmitOffset, 8,
                  datagram.data.begin() + SntpPacket::kOriginateOffset);
    }
    datagram.length = datagram.data.size() + ((flags_ & kLongerOnTheWire) ? 1 + flags_ / 4 : 0);
    if (datagram.data.size() > maxLength) datagram.data.resize(maxLength);
    return datagram;
  }

 private:
  std::uint8_t flags_;
  std::vector<std::uint8_t> answer_;
};

// A server answer: leap 0, version 4, mode 4, stratum 2, transmit time set.
std::vector<std::uint8_t> GoodAnswer() {
  std::vector<std::uint8_t> answer(SntpPacket::kSize, 0);
  answer[0] = 0x24;
  answer[1] = 2;
  const std::uint8_t transmit[8] = {0xE9, 0x8B, 0x4A, 0x10, 0x80, 0x00, 0x00, 0x00};
  std::copy(std::begin(transmit), std::end(transmit), answer.begin() + SntpPacket::kTransmitOffset);
  return answer;
}

void WriteSeeds(const std::string& dir) {
  const std::vector<std::uint8_t> good = GoodAnswer();
  fuzz::WriteSeed(dir, "answer", kEchoNonce, good);
  std::vector<std::uint8_t> signedAnswer = good;
  signedAnswer.resize(SntpPacket::kMaxAnswerSize, 0x5A);
  fuzz::WriteSeed(dir, "answer-with-digest", kEchoNonce, signedAnswer);
  std::vector<std::uint8_t> kiss = good;
  kiss[1] = 0;
  fuzz::WriteSeed(dir, "kiss-of-death", kEchoNonce, kiss);
  fuzz::WriteSeed(dir, "short", 0, std::vector<std::uint8_t>(good.begin(), good.begin() + 40));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  auto transport = std::make_shared<FuzzTransport>(data[0], std::vector<std::uint8_t>(data + 1, data + size));
  ZK::NetworkTime::NtpServerUtility client(transport);
  ZK::NetworkTime::NtpSettings settings;
  settings.maxRetry = 1;
  settings.attemptDelay = 0;
  const ZK::NetworkTime::TimeData result = client.GetTimeFromNtpAsync(settings, engine::CancellationToken());
  // An accepted answer is a UTC time within the two NTP eras the client reads
  // (1968 to 2104), never a failure's stand-in.
  if (result.confidenceIsHigh &&
      (result.time.Kind() != ZK::DateTimeKind::Utc || result.time.Year() < 1968 || result.time.Year() > 2104)) {
    std::abort();
  }
  return 0;
}
