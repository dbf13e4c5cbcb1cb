/*
 * Drives NtpServerUtility against real loopback servers while the host name look-up is scripted.
 * The fixture offers one answering and one silent server on the same port, and each test chooses
 * which addresses the resolver hands out. Results are checked in the returned TimeData, in the
 * good and bad server lists, and in the servers' own request counts, which show who was really
 * asked. Timeouts are long where an answer is expected and short where none can come.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "LoopbackSntpServer.h"
#include "ScriptedResolver.h"
#include "core/time/DateTime.h"
#include "core/time/NtpServerUtility.h"
#include "engine/platform/CancellationToken.h"

namespace ZK::NetworkTime {
namespace {

using testing::LoopbackSntpServer;
using testing::ScriptedResolver;
using Bytes = std::vector<std::uint8_t>;

// The server's default transmit timestamp: 0xE79C3E80 seconds after 1900 is 06:21:52 on this day,
// and the fraction 0x80000000 is half a second, hence 500 ms.
const DateTime kServerTime(2023, 2, 19, 6, 21, 52, 500, DateTimeKind::Utc);

// The framework builds a new fixture for each test, so the server lists and counters start afresh.
class NtpServerUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(answering.ok());
    ASSERT_TRUE(silent.ok()) << "127.0.0.2 is needed for a second loopback server";
    silent.SetSilent();
    settings.ntpServer = "time.test";
    settings.ntpPort = answering.port();
    settings.attemptDelay = 10;
    // An answering server is waited for, never timed: a loaded machine may
    // take its time. Only the waits for a silent server cost this.
    settings.receiveTimeout = kAnswerWait;
  }

  // Where every server is silent, nothing can answer late.
  void OnlySilentServers() { settings.receiveTimeout = 0.05f; }
  // A silent server before an answering one: each wait costs this much, and
  // the answering one has all of it.
  void SilentBeforeAnswering() { settings.receiveTimeout = 2.0f; }

  static constexpr float kAnswerWait = 10.0f;

  // Passes a token that no test can cancel; the cancellation test makes its own call instead.
  TimeData Request() { return ntp.GetTimeFromNtpAsync(settings, engine::CancellationToken()); }

  LoopbackSntpServer answering{"127.0.0.1"};
  // Must share the port of `answering`, because the settings hold a single port for all addresses.
  // It is therefore declared after it, and differs only in its loopback address.
  LoopbackSntpServer silent{"127.0.0.2", answering.port()};
  std::shared_ptr<ScriptedResolver> resolver = std::make_shared<ScriptedResolver>();
  NtpServerUtility ntp{resolver};
  NtpSettings settings;
};

TEST_F(NtpServerUtilityTest, AnswerOfTheServerIsTheTime) {
  resolver->SetAddresses({answering.address()});
  const TimeData data = Request();
  EXPECT_EQ(data.timeStatus, TimeStatus::Success);
  EXPECT_TRUE(data.confidenceIsHigh);
  EXPECT_EQ(data.time, kServerTime);

  const auto requests = answering.requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].size(), 48u);
  // 0x23 is 00 100 011 in binary: leap 0, version 4, mode 3 (client).
  EXPECT_EQ(requests[0][0], 0x23);
}

TEST_F(NtpServerUtilityTest, SilentAddressThenAnsweringOneWhichBecomesTheGoodServer) {
  SilentBeforeAnswering();
  resolver->SetAddresses({silent.address(), answering.address()});
  const TimeData data = Request();
  EXPECT_EQ(data.timeStatus, TimeStatus::Success);
  EXPECT_EQ(data.time, kServerTime);
  EXPECT_EQ(silent.requestCount(), 1);
  EXPECT_EQ(answering.requestCount(), 1);
  EXPECT_TRUE(ntp.goodServers().contains(answering.address()));
  EXPECT_EQ(ntp.goodServers().size(), 1u);
  EXPECT_TRUE(ntp.badServers().contains(silent.address()));

  // The good server is asked first, without a look-up.
  const int resolves = resolver->resolveCount();
  // The totals go from 1 to 2 for the good server and stay at 1 for the silent one, so the second
  // request went straight to the remembered address.
  EXPECT_EQ(Request().timeStatus, TimeStatus::Success);
  EXPECT_EQ(answering.requestCount(), 2);
  EXPECT_EQ(silent.requestCount(), 1);
  EXPECT_EQ(resolver->resolveCount(), resolves);
}

TEST_F(NtpServerUtilityTest, OneSilentAddressIsTriedMaxRetryTimesThenTheRequestFails) {
  OnlySilentServers();
  resolver->SetAddresses({silent.address()});
  const TimeData data = Request();
  EXPECT_EQ(data.timeStatus, TimeStatus::Failed);
  EXPECT_FALSE(data.confidenceIsHigh);
  // maxRetry keeps its default here, so the expected 3 also pins that default. Each attempt looks
  // the name up again, even though its only address has already failed.
  EXPECT_EQ(silent.requestCount(), 3);
  EXPECT_EQ(resolver->resolveCount(), 3);
  EXPECT_NE(ntp.lastError().find("no answer"), std::string::npos) << ntp.lastError();
}

TEST_F(NtpServerUtilityTest, NoRetriesFailsAtOnceWithoutALookUp) {
  resolver->SetAddresses({answering.address()});
  settings.maxRetry = 0;
  EXPECT_EQ(Request().timeStatus, TimeStatus::Failed);
  EXPECT_EQ(resolver->resolveCount(), 0);
  EXPECT_EQ(answering.requestCount(), 0);
}

TEST_F(NtpServerUtilityTest, PortOutsideTheUdpRangeAsksNobody) {
  resolver->SetAddresses({answering.address()});
  // 123 + 65536 would become the valid port 123 if it were cut to 16 bits, so the range has to be
  // checked on the full int.
  for (int port : {0, -1, 65536, 123 + 65536}) {
    settings.ntpPort = port;
    EXPECT_EQ(Request().timeStatus, TimeStatus::Failed) << port;
    EXPECT_NE(ntp.lastError().find("port"), std::string::npos) << port;
  }
  EXPECT_EQ(resolver->resolveCount(), 0);
  EXPECT_EQ(answering.requestCount(), 0);
}

TEST_F(NtpServerUtilityTest, FailedLookUpOnlyPauses) {
  // An empty list makes the resolver report a failed look-up. Each failure uses up one of the two
  // attempts, and no server is contacted.
  resolver->SetAddresses({});
  settings.maxRetry = 2;
  EXPECT_EQ(Request().timeStatus, TimeStatus::Failed);
  EXPECT_EQ(resolver->resolveCount(), 2);
}

TEST_F(NtpServerUtilityTest, HostileAnswersAreRejected) {
  auto withHeader = [](std::uint8_t header, std::uint8_t stratum) {
    // Captures by copy, because the returned responder outlives the call that made it.
    return [=](const Bytes& request) -> std::optional<Bytes> {
      Bytes answer = LoopbackSntpServer::StandardAnswer(request, 0xE79C3E80u, 0);
      answer[0] = header;
      answer[1] = stratum;
      return answer;
    };
  };
  struct Case {
    const char* name;
    LoopbackSntpServer::Responder responder;
    bool fromOtherPort;
    const char* error;
  };
  // Each row breaks one property of an otherwise correct answer and names a piece of the error it
  // must cause. The last row has a null responder, which gives the standard answer, so only its
  // sending port is wrong.
  const Case cases[] = {
      {"0 bytes", [](const Bytes&) -> std::optional<Bytes> { return Bytes{}; }, false, "too short (0 bytes)"},
      {"47 bytes",
       [](const Bytes& r) -> std::optional<Bytes> {
         Bytes a = LoopbackSntpServer::StandardAnswer(r, 0xE79C3E80u, 0);
         a.resize(47);
         return a;
       },
       false, "too short (47 bytes)"},
      {"1000 bytes",
       [](const Bytes& r) -> std::optional<Bytes> {
         Bytes a = LoopbackSntpServer::StandardAnswer(r, 0xE79C3E80u, 0);
         a.resize(1000, 0xAB);
         return a;
       },
       false, "too long (1000 bytes)"},
      {"mode 3", withHeader(0x23, 2), false, "mode 3"},
      {"kiss-o'-death", withHeader(0x24, 0), false, "stratum 0"},
      {"wrong originate",
       [](const Bytes& r) -> std::optional<Bytes> {
         Bytes a = LoopbackSntpServer::StandardAnswer(r, 0xE79C3E80u, 0);
         // Byte 24 is the first of the originate timestamp, so the answer no longer matches the
         // request.
         a[24] ^= 0xFF;
         return a;
       },
       false, "originate"},
      {"another port", nullptr, true, "no answer"},
  };
  resolver->SetAddresses({answering.address()});
  // With a single attempt per row, the server's answer count must rise by exactly one.
  settings.maxRetry = 1;
  for (const Case& c : cases) {
    answering.SetResponder(c.responder);
    answering.SetAnswerFromOtherPort(c.fromOtherPort);
    // An answer from another port is ignored however soon it comes.
    settings.receiveTimeout = c.fromOtherPort ? 0.05f : kAnswerWait;
    const int answersBefore = answering.answerCount();
    const TimeData data = Request();
    EXPECT_EQ(data.timeStatus, TimeStatus::Failed) << c.name;
    EXPECT_FALSE(data.confidenceIsHigh) << c.name;
    // Shows that an answer was really sent, so the failure isn't just a server that stayed silent.
    EXPECT_EQ(answering.answerCount(), answersBefore + 1) << c.name;
    EXPECT_NE(ntp.lastError().find(c.error), std::string::npos) << c.name << ": " << ntp.lastError();
    // Expecting 1 in each row, not a growing number, means the list covers the latest request
    // only. An answer from another port isn't listed, as it counts as no answer.
    EXPECT_EQ(ntp.rejectedAnswers().size(), c.fromOtherPort ? 0u : 1u) << c.name;
    EXPECT_TRUE(ntp.goodServers().empty()) << c.name;
  }
}

TEST_F(NtpServerUtilityTest, AServerWhoseAddressesAllFailedIsAskedAgainLater) {
  OnlySilentServers();
  resolver->SetAddresses({silent.address()});
  settings.maxRetry = 1;
  EXPECT_EQ(Request().timeStatus, TimeStatus::Failed);
  EXPECT_TRUE(ntp.badServers().contains(silent.address()));
  // Being on the bad list doesn't rule an address out for good: the second request asks it again,
  // which makes two in all.
  EXPECT_EQ(Request().timeStatus, TimeStatus::Failed);
  EXPECT_EQ(silent.requestCount(), 2);
}

TEST_F(NtpServerUtilityTest, GoodServerThatStopsAnsweringIsReplacedInTheSameRequest) {
  SilentBeforeAnswering();
  LoopbackSntpServer second{"127.0.0.3", answering.port()};
  ASSERT_TRUE(second.ok());
  resolver->SetAddresses({answering.address()});
  // This first success puts `answering` on the good list, which the rest of the test depends on.
  ASSERT_EQ(Request().timeStatus, TimeStatus::Success);

  answering.SetSilent();
  resolver->SetAddresses({answering.address(), second.address()});
  const TimeData data = Request();
  EXPECT_EQ(data.timeStatus, TimeStatus::Success);
  // One request from the first call and one from the second. The resolver also lists this address,
  // yet it isn't asked again after failing as the good server.
  EXPECT_EQ(answering.requestCount(), 2);
  EXPECT_EQ(second.requestCount(), 1);
  EXPECT_TRUE(ntp.badServers().contains(answering.address()));
  EXPECT_TRUE(ntp.goodServers().contains(second.address()));
}

TEST_F(NtpServerUtilityTest, CancellationEndsThePauseAndFailsTheRequest) {
  resolver->SetAddresses({silent.address()});
  settings.attemptDelay = 60'000;
  settings.receiveTimeout = 0.05f;
  // Declared before the future, whose destructor waits for the task, so the source outlives the
  // task that uses it.
  engine::CancellationTokenSource source;
  auto request = std::async(std::launch::async, [&] { return ntp.GetTimeFromNtpAsync(settings, source.Token()); });
  // Cancelling only after the first request has arrived makes sure that an attempt was under way.
  // The long pause would otherwise keep the call from returning in time.
  ASSERT_TRUE(silent.WaitForRequests(1, std::chrono::seconds(5)));
  source.Cancel();
  ASSERT_EQ(request.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  // get() would rethrow an exception from the task, so this also checks that cancellation comes
  // back as a Failed result.
  const TimeData data = request.get();
  EXPECT_EQ(data.timeStatus, TimeStatus::Failed);
  EXPECT_EQ(silent.requestCount(), 1);
}

TEST_F(NtpServerUtilityTest, ClosedPortFailsTheAttempt) {
  // Neither fixture server is bound to this address, so nothing answers there. The attempt must
  // fail whether the system reports a refusal or the timeout runs out.
  resolver->SetAddresses({IpAddress::V4(127, 0, 0, 4)});
  settings.maxRetry = 1;
  settings.receiveTimeout = 2.0f;
  EXPECT_EQ(Request().timeStatus, TimeStatus::Failed);
  EXPECT_TRUE(ntp.badServers().contains(IpAddress::V4(127, 0, 0, 4)));
}

}  // namespace
}  // namespace ZK::NetworkTime
