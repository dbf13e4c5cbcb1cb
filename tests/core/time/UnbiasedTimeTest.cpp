/*
 * Drives UnbiasedTime through successes, failures, focus changes and shutdown, with game time,
 * device time, name resolution and the server all under the test's control. Start builds the clock
 * from the fixture's settings; after that a test moves gameSeconds and calls Step, which takes
 * over finished answers and starts requests that are due. The requests themselves run in real time
 * against the loopback server, so tests wait for them with StepUntilAnswered or ServerGetsRequest.
 * Listeners count outcomes in updated and failed. The last test works without the fixture, on the
 * shared instance.
 */
#include <gtest/gtest.h>

#include <thread>

#include "LoopbackSntpServer.h"
#include "ScriptedResolver.h"
#include "core/time/DeviceClock.h"
#include "core/time/UnbiasedTime.h"
#include "engine/platform/Log.h"

namespace ZK::NetworkTime {
namespace {

using testing::LoopbackSntpServer;
using testing::ScriptedResolver;

// Server and device time lie more than a year apart, so a reading shows at once which of them it
// was based on.
const DateTime kServerTime(2023, 2, 19, 6, 21, 52, 500, DateTimeKind::Utc);
const DateTime kDeviceTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
// DateTime ticks in one second, for adding elapsed game seconds to Ticks().
constexpr std::int64_t kSecond = 10'000'000;

// A clock on a virtual game time against a loopback server.
class UnbiasedTimeTest : public ::testing::Test {
 protected:
  // The device clock is frozen, so a reading can move only through gameSeconds. A single attempt
  // with a short receive timeout lets a silent server end in a failure well within the ten seconds
  // StepUntilAnswered allows.
  void SetUp() override {
    ASSERT_TRUE(server.ok());
    DeviceClock::Override([] { return kDeviceTime; });
    settings.ntpServer = "time.test";
    settings.ntpPort = server.port();
    settings.maxRetry = 1;
    settings.attemptDelay = 10;
    settings.receiveTimeout = 0.2f;
  }
  void TearDown() override {
    // The clock goes first, while the device time is still overridden.
    clock.reset();
    DeviceClock::Override(nullptr);
  }

  // Tests change settings before calling this, as the clock is constructed from them here. The
  // listeners are attached before Initialize, so an outcome reported from there on is counted. The
  // returned reference is valid until TearDown or another Start destroys the clock.
  UnbiasedTime& Start(double atSeconds = 0.0) {
    gameSeconds = atSeconds;
    UnbiasedTime::Environment environment;
    environment.unscaledTime = [this] { return gameSeconds; };
    environment.transport = resolver;
    clock = std::make_unique<UnbiasedTime>(settings, environment);
    clock->OnTimeUpdated().AddListener({this, &UnbiasedTimeTest::OnUpdated});
    clock->OnTimeRequestFailed().AddListener({this, &UnbiasedTimeTest::OnFailed});
    clock->Initialize();
    return *clock;
  }

  // Steps frames at the current game time until the running request's answer
  // has been taken over.
  void StepUntilAnswered() {
    // Game time stands still here while real time passes. The limit of ten real seconds turns a
    // lost answer into a test failure instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The sum of both counters lets either outcome, success or failure, end the wait.
    const int answers = updated + failed;
    while (updated + failed == answers && std::chrono::steady_clock::now() < giveUp) {
      clock->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on and fails in its own
    // checks.
    ASSERT_GT(updated + failed, answers) << "no answer was taken over";
  }

  // Steps one frame at `seconds` and lets a request that it may start reach
  // the server.
  void StepAt(double seconds) {
    gameSeconds = seconds;
    clock->Step();
  }

  void OnUpdated() { ++updated; }
  void OnFailed() { ++failed; }

  bool ServerGetsRequest(int count) { return server.WaitForRequests(count, std::chrono::seconds(5)); }
  // No request is under way, so none can reach the server later: a short
  // sleep would pass on a loaded machine whatever the clock did.
  bool ServerStaysAt(int count) { return !clock->IsRequestRunning() && server.requestCount() == count; }

  // Declared before the resolver, whose initializer below needs the server's address.
  LoopbackSntpServer server;
  std::shared_ptr<ScriptedResolver> resolver =
      std::make_shared<ScriptedResolver>(std::vector<IpAddress>{server.address()});
  UnbiasedTimeSettings settings;
  double gameSeconds = 0.0;
  std::unique_ptr<UnbiasedTime> clock;
  int updated = 0;
  int failed = 0;
};

TEST_F(UnbiasedTimeTest, GoodAnswerGivesNetworkTimePlusElapsedWholeSecondsAndQuietFor15Minutes) {
  UnbiasedTime& time = Start();
  EXPECT_EQ(time.status(), TimeStatus::Updating);
  EXPECT_FALSE(time.ConfidenceIsHigh());
  ASSERT_TRUE(ServerGetsRequest(1));

  // The answer is taken over at game second 1.0, which becomes the zero point for the readings
  // that follow.
  gameSeconds = 1.0;
  StepUntilAnswered();
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(time.status(), TimeStatus::Success);
  EXPECT_TRUE(time.ConfidenceIsHigh());
  EXPECT_EQ(time.UtcNow(), kServerTime);
  EXPECT_EQ(time.UtcNow().Kind(), DateTimeKind::Utc);

  // Only whole seconds count: 1.9 is 0.9 s after the answer and adds nothing, 2.0 adds one second,
  // and 3.7 is 2.7 s after it and adds two.
  StepAt(1.9);
  EXPECT_EQ(time.UtcNow(), kServerTime);
  StepAt(2.0);
  EXPECT_EQ(time.UtcNow().Ticks(), kServerTime.Ticks() + kSecond);
  StepAt(3.7);
  EXPECT_EQ(time.UtcNow().Ticks(), kServerTime.Ticks() + 2 * kSecond);

  // Exactly 900 seconds after the answer no request starts yet; the step at 901 starts one.
  StepAt(1.0 + 900.0);
  EXPECT_FALSE(time.IsRequestRunning());
  EXPECT_TRUE(ServerStaysAt(1));
  EXPECT_EQ(time.UtcNow().Ticks(), kServerTime.Ticks() + 900 * kSecond);

  StepAt(1.0 + 901.0);
  EXPECT_TRUE(time.IsRequestRunning());
  EXPECT_TRUE(ServerGetsRequest(2));
}

TEST_F(UnbiasedTimeTest, ReadingStartsAtTheDeviceTimeBeforeAnyAnswer) {
  server.SetSilent();
  // Long enough for the request to stay open during the whole test, so no failure can change the
  // status. The reading counts from the start at 2.0: 5.5 gives 3.5 s, hence three whole seconds.
  settings.receiveTimeout = 30.0f;
  UnbiasedTime& time = Start(2.0);
  EXPECT_EQ(time.UtcNow(), kDeviceTime);
  StepAt(5.5);
  EXPECT_EQ(time.UtcNow().Ticks(), kDeviceTime.Ticks() + 3 * kSecond);
  EXPECT_EQ(time.status(), TimeStatus::Updating);
  EXPECT_FALSE(time.ConfidenceIsHigh());
}

TEST_F(UnbiasedTimeTest, FailedAnswerKeepsTheReadingGoingAndAsksAgainAfter60Seconds) {
  server.SetSilent();
  UnbiasedTime& time = Start();
  ASSERT_TRUE(ServerGetsRequest(1));
  gameSeconds = 5.0;
  StepUntilAnswered();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(updated, 0);
  EXPECT_EQ(time.status(), TimeStatus::Failed);
  EXPECT_FALSE(time.ConfidenceIsHigh());
  EXPECT_EQ(time.UtcNow().Ticks(), kDeviceTime.Ticks() + 5 * kSecond);

  // The retry interval runs from the failure at second 5, so 65 is exactly 60 seconds later and
  // still quiet, while 66 asks. The reading still counts from the start at 0, hence 66 seconds and
  // not 61.
  StepAt(65.0);
  EXPECT_FALSE(time.IsRequestRunning());
  EXPECT_TRUE(ServerStaysAt(1));
  StepAt(66.0);
  EXPECT_TRUE(ServerGetsRequest(2));
  EXPECT_EQ(time.UtcNow().Ticks(), kDeviceTime.Ticks() + 66 * kSecond);
}

TEST_F(UnbiasedTimeTest, NoServerSetAsksNothingAndRunsOnTheDeviceClock) {
  settings.ntpServer.clear();
  UnbiasedTime& time = Start();
  EXPECT_FALSE(time.IsRequestRunning());
  EXPECT_EQ(time.status(), TimeStatus::Failed);
  // The steps pass both the offline interval of 60 seconds and the normal one of 900, and neither
  // may lead to a request.
  for (double t : {1.0, 61.0, 1000.0, 5000.0}) StepAt(t);
  EXPECT_FALSE(time.IsRequestRunning());
  EXPECT_FALSE(time.ConfidenceIsHigh());
  EXPECT_EQ(resolver->resolveCount(), 0);
  EXPECT_TRUE(ServerStaysAt(0));
  EXPECT_EQ(time.UtcNow().Ticks(), kDeviceTime.Ticks() + 5000 * kSecond);
}

TEST_F(UnbiasedTimeTest, FailureAfterASuccessDoesNotTurnTheReadingBack) {
  UnbiasedTime& time = Start();
  gameSeconds = 1.0;
  StepUntilAnswered();
  ASSERT_TRUE(time.ConfidenceIsHigh());

  server.SetSilent();
  StepAt(902.0);
  ASSERT_TRUE(ServerGetsRequest(2));
  // The failure comes 949 seconds after the answer at 1.0, and the reading still builds on that
  // server time instead of falling back to the device clock.
  gameSeconds = 950.0;
  StepUntilAnswered();
  EXPECT_EQ(time.status(), TimeStatus::Failed);
  EXPECT_FALSE(time.ConfidenceIsHigh());
  EXPECT_EQ(time.UtcNow().Ticks(), kServerTime.Ticks() + 949 * kSecond);
  StepAt(951.0);
  EXPECT_EQ(time.UtcNow().Ticks(), kServerTime.Ticks() + 950 * kSecond);
}

TEST_F(UnbiasedTimeTest, RejectedAnswerIsLoggedWithItsReasonAndLeavesConfidenceLow) {
  server.SetResponder([](const std::vector<std::uint8_t>& request) -> std::optional<std::vector<std::uint8_t>> {
    auto answer = LoopbackSntpServer::StandardAnswer(request, 0xE79C3E80u, 0);
    // Byte 1 of an SNTP packet is the stratum. The rest of the answer stays standard, so this byte
    // alone causes the rejection.
    answer[1] = 0;  // kiss-o'-death
    return answer;
  });
  engine::LogCapture log;
  UnbiasedTime& time = Start();
  gameSeconds = 1.0;
  StepUntilAnswered();
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(time.ConfidenceIsHigh());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("[Time] Time answer rejected: 127.0.0.1:"));
  EXPECT_TRUE(log.Contains("stratum 0"));
}

TEST_F(UnbiasedTimeTest, FocusRegainAsksOnlyAfterMoreThan15Minutes) {
  UnbiasedTime& time = Start();
  gameSeconds = 1.0;
  StepUntilAnswered();

  // Step is not called from here on, so only the focus calls can start a request. At 901 seconds
  // one is due, yet losing focus does not ask; regaining it does.
  gameSeconds = 1.0 + 900.0;
  time.OnApplicationFocus(true);
  EXPECT_TRUE(ServerStaysAt(1));
  gameSeconds = 1.0 + 901.0;
  time.OnApplicationFocus(false);
  EXPECT_TRUE(ServerStaysAt(1));
  time.OnApplicationFocus(true);
  EXPECT_TRUE(ServerGetsRequest(2));
}

TEST_F(UnbiasedTimeTest, FocusRegainAsksAfter15MinutesEvenAtLowConfidence) {
  server.SetSilent();
  UnbiasedTime& time = Start();
  gameSeconds = 5.0;
  StepUntilAnswered();

  gameSeconds = 5.0 + 61.0;  // the offline interval is over, but focus waits for 15 minutes
  time.OnApplicationFocus(true);
  EXPECT_TRUE(ServerStaysAt(1));
  gameSeconds = 5.0 + 901.0;
  time.OnApplicationFocus(true);
  EXPECT_TRUE(ServerGetsRequest(2));
}

TEST_F(UnbiasedTimeTest, StartingARequestReturnsAtOnceAndShutdownCancelsIt) {
  // The answer is held back for three real seconds. A Start or Step that waited for it would find
  // answerCount above 0 below.
  server.SetAnswerDelay(std::chrono::seconds(3));
  settings.receiveTimeout = 10.0f;
  UnbiasedTime& time = Start();
  EXPECT_TRUE(time.IsRequestRunning());
  ASSERT_TRUE(ServerGetsRequest(1));
  StepAt(1.0);
  StepAt(2.0);
  EXPECT_EQ(server.answerCount(), 0);
  EXPECT_EQ(time.status(), TimeStatus::Updating);

  time.Shutdown();
  EXPECT_FALSE(time.IsRequestRunning());
  EXPECT_EQ(server.answerCount(), 0);
  // Game time is now past the offline interval, but after Shutdown a step starts nothing and
  // neither listener is called.
  StepAt(100.0);
  EXPECT_FALSE(time.IsRequestRunning());
  EXPECT_EQ(updated + failed, 0);
}

TEST_F(UnbiasedTimeTest, RefreshIntervalsInWholeSeconds) {
  UnbiasedTime& time = Start();
  EXPECT_EQ(time.RefreshInterval(), 900);
  EXPECT_EQ(time.RefreshIntervalOffline(), 60);
  time.SetRefreshInterval(30);
  EXPECT_EQ(time.settings().intervalTicks, 300'000'000);
  time.SetRefreshIntervalOffline(5);
  EXPECT_EQ(time.settings().intervalOfflineTicks, 50'000'000);
}

TEST(UnbiasedTimeInstanceTest, InstanceIsMadeOnceOnFirstUse) {
  LoopbackSntpServer server;
  ASSERT_TRUE(server.ok());
  server.SetSilent();
  UnbiasedTimeSettings settings;
  settings.ntpServer = "127.0.0.1";
  settings.ntpPort = server.port();
  settings.maxRetry = 1;
  settings.receiveTimeout = 0.1f;
  // Must come before the first Instance(), which builds the clock and sends its request to this
  // local server.
  UnbiasedTime::SetInstanceSettings(settings);

  // Asking for the status does not create the instance. This also needs every earlier user in the
  // process to have destroyed it.
  EXPECT_EQ(UnbiasedTime::Status(), TimeStatus::Uninitialized);
  UnbiasedTime& first = UnbiasedTime::Instance();
  EXPECT_EQ(&UnbiasedTime::Instance(), &first);
  EXPECT_EQ(UnbiasedTime::Status(), TimeStatus::Updating);
  EXPECT_TRUE(server.WaitForRequests(1, std::chrono::seconds(5)));
  UnbiasedTime::DestroyInstance();
  EXPECT_EQ(UnbiasedTime::Status(), TimeStatus::Uninitialized);
  // Puts default settings back, so a later Instance() in this process does not turn to a server
  // that is gone.
  UnbiasedTime::SetInstanceSettings(UnbiasedTimeSettings());
}

}  // namespace
}  // namespace ZK::NetworkTime
