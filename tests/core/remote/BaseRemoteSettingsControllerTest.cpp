/*
 * Drives a scripted settings controller through its fetch cycle: refusals, answers, time-outs,
 * retries, restarts and pushed data. A test usually makes a controller, initializes it, subscribes
 * and requests an update, then answers the request or moves the engine clock, and compares the
 * status, the notes, the request count and what subscribers heard. The options, engine, log and
 * current controller are held by the shared fixture. Order matters: whether data or a failure is
 * already there when a subscriber arrives decides what it hears at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/events/Callback.h"
#include "core/remote/BaseRemoteSettingsController.h"
#include "core/remote/RemoteTestSupport.h"
#include "core/util/ArgumentException.h"

namespace remotetest {
namespace {

using ZK::Callback;
using ZK::RemoteSettings::StatusHasData;
using ZK::RemoteSettings::StatusHasError;

// Counts what the controller's subscribers hear.
struct Heard {
  int successes = 0;
  std::vector<FailureReason> failures;
  void OnSuccess() { ++successes; }
  void OnFailure(FailureReason reason) { failures.push_back(reason); }
  // Builds a new callback at each call; unsubscribing with a second copy works because callbacks
  // on the same object and method count as the same. The callback points at this object, which
  // therefore has to live as long as calls can arrive.
  Callback<> success() { return {this, &Heard::OnSuccess}; }
  Callback<FailureReason> failure() { return {this, &Heard::OnFailure}; }
};

using ControllerTest = RemoteTest;

TEST_F(ControllerTest, StatusPredicates) {
  struct Case {
    int status;
    bool hasData;
    bool hasError;
  };
  // Status numbers fall into bands: up to 49 neither predicate holds, 50 to 99 is an error, and
  // from 100 on there is data. The cases sit on both sides of each edge, 49/50 and 99/100.
  const Case cases[] = {{0, false, false},  {1, false, false},  {2, false, false}, {49, false, false},
                        {50, false, true},  {52, false, true},  {54, false, true}, {99, false, true},
                        {100, true, false}, {101, true, false}, {102, true, false}};
  for (const Case& c : cases) {
    const auto status = static_cast<RemoteSettingsStatus>(c.status);
    EXPECT_EQ(StatusHasData(status), c.hasData) << c.status;
    EXPECT_EQ(StatusHasError(status), c.hasError) << c.status;
  }

  auto& controller = MakeController();
  controller.Initialize();
  EXPECT_FALSE(controller.HasData());
  EXPECT_FALSE(controller.HasError());
  controller.ReportRequestFailed(RemoteSettingsStatus::Invalid, true);
  EXPECT_TRUE(controller.HasError());
  // A success replaces the earlier error status, and since both predicates read the one status,
  // error and data cannot hold together.
  controller.ReportRequestSuccess(RemoteSettingsStatus::LoadedFromCache);
  EXPECT_TRUE(controller.HasData());
  EXPECT_FALSE(controller.HasError());
}

// Walks through three refusals in the order a caller can meet them: not initialized, a request
// still open, and a session that has already had its fetch.
TEST_F(ControllerTest, RefusesFetchesWithTheirNotes) {
  auto& controller = MakeController();
  controller.SetConfig({{"shop", "{}"}});

  controller.RequestUpdate();
  EXPECT_TRUE(controller.HasNote("ScriptedRemoteSettingsController was not initialized. Aborted fetch request."))
      << Notes();
  // The count rises only when a request gets through to the source, so zero shows that the refusal
  // came before it.
  EXPECT_EQ(controller.requestCount(), 0);

  controller.Initialize();
  // Later keeps the request open until AnswerPending, so the second RequestUpdate below meets one
  // still in progress.
  controller.answer = ScriptedRemoteSettingsController::Answer::Later;
  controller.RequestUpdate();
  controller.RequestUpdate();
  EXPECT_TRUE(controller.HasNote("ScriptedRemoteSettingsController Another fetch request is still being processed."))
      << Notes();
  EXPECT_EQ(controller.requestCount(), 1);

  controller.AnswerPending();
  EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::Updated);
  EXPECT_TRUE(controller.HasNote("Fetched data is Updated"));
  // Old notes are dropped so that the one looked for next can only come from the call below.
  controller.ClearNotes();
  controller.RequestUpdate();
  EXPECT_TRUE(controller.HasNote("ScriptedRemoteSettingsController Already performed a fetch request this session."))
      << Notes();
  EXPECT_EQ(controller.requestCount(), 1);
  // A refused fetch leaves the status of the earlier one untouched.
  EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::Updated);
}

TEST_F(ControllerTest, StatusReportedDuringInitializeIsKeptAndAutoFetchRuns) {
  {
    auto& controller = MakeController();
    controller.SetConfig({{"shop", "{}"}});
    // The source reports from inside Initialize. The status set there has to survive the rest of
    // Initialize instead of being overwritten with Initialized.
    controller.reportOnInitialize = true;
    Heard heard;
    controller.Initialize();
    EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::Updated);
    controller.Subscribe(heard.success(), heard.failure());
    // The data arrived before anyone subscribed, so this one call is made by Subscribe itself.
    EXPECT_EQ(heard.successes, 1);
  }
  {
    // Set before the controller is made and initialized, because Initialize itself starts the
    // automatic fetch; the test never calls RequestUpdate here.
    options_.autoFetch = true;
    options_.fetchOnlyOnce = false;
    auto& controller = MakeController();
    controller.SetConfig({{"shop", "{}"}});
    controller.Initialize();
    EXPECT_EQ(controller.requestCount(), 1);
    EXPECT_TRUE(controller.HasData());
  }
}

// A source that never answers: each attempt times out after the configured
// seconds; attempts go on while fewer time-outs than allowed have happened.
TEST_F(ControllerTest, TimeOutsRetryUntilTheAllowedAttemptsAreUsed) {
  struct Case {
    float allowed;
    int attempts;
  };
  // The first attempt is made whatever the limit, so 0 and 1 both give one: after one time-out, 1
  // is not below either. With 2.5, the counts 1 and 2 are below the limit and bring attempts two
  // and three; the third time-out is not, so fetching stops at three.
  for (const Case c : {Case{0.0f, 1}, Case{1.0f, 1}, Case{2.5f, 3}}) {
    SCOPED_TRACE(c.allowed);
    options_.timeoutInSeconds = 2;
    options_.allowedTimeoutAttempts = c.allowed;
    auto& controller = MakeController();
    controller.answer = ScriptedRemoteSettingsController::Answer::Later;
    controller.Initialize();
    Heard heard;
    controller.Subscribe(heard.success(), heard.failure());

    controller.RequestUpdate();
    for (int attempt = 1; attempt <= c.attempts; ++attempt) {
      EXPECT_EQ(controller.requestCount(), attempt);
      // Time-outs that lead to a retry are not announced; subscribers hear only the last one.
      EXPECT_TRUE(heard.failures.empty()) << "failed before attempt " << attempt << " timed out";
      // The limit is 2 seconds: 1.5 is too early and the further 0.6 passes it. The 0.1 left over
      // adds up to about 0.2 by the third round, and 1.7 is still short of the limit.
      engine_.StepSeconds(1.5);
      EXPECT_EQ(controller.requestCount(), attempt) << "timed out early";
      engine_.StepSeconds(0.6);
    }
    EXPECT_EQ(controller.requestCount(), c.attempts);
    EXPECT_EQ(heard.failures, std::vector<FailureReason>{FailureReason::TimedOut});
    EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::TimedOut);
    // Long enough for two more time-outs, so a retry still scheduled would show up in the count.
    engine_.StepSeconds(5.0);
    EXPECT_EQ(controller.requestCount(), c.attempts);

    // With one fetch a session, the notified failure ends fetching.
    controller.RequestUpdate();
    EXPECT_EQ(controller.requestCount(), c.attempts);
    EXPECT_TRUE(controller.HasNote("Already performed a fetch request this session."));
    // The controller goes before heard does at the end of this round, so it cannot call a
    // subscriber that no longer exists.
    controller_.reset();
  }
}

TEST_F(ControllerTest, TimeOutAfterTheSourceReportedOnlyNotes) {
  options_.timeoutInSeconds = 1;
  auto& controller = MakeController();
  controller.answer = ScriptedRemoteSettingsController::Answer::Later;
  controller.SetConfig({{"shop", "{}"}});
  controller.Initialize();
  Heard heard;
  controller.Subscribe(heard.success(), heard.failure());

  controller.RequestUpdate();
  // The source reports but its request never ends.
  controller.ReportRequestSuccess(RemoteSettingsStatus::Updated);
  // Passes the 1-second limit. The report has already settled the request, so the time-out may
  // only leave a note: no failure, no changed status and no retry.
  engine_.StepSeconds(1.5);
  EXPECT_TRUE(controller.HasNote("Remote settings request timed out but was already processed.")) << Notes();
  // The full stop matters: the longer note continues with "but" at that point, so this text is not
  // a part of it.
  EXPECT_FALSE(controller.HasNote("Remote settings request timed out."));
  EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::Updated);
  EXPECT_EQ(heard.successes, 1);
  EXPECT_TRUE(heard.failures.empty());
  EXPECT_EQ(controller.requestCount(), 1);
}

TEST_F(ControllerTest, AnswerAfterTheTimedOutFailureStillBringsData) {
  options_.timeoutInSeconds = 1;
  auto& controller = MakeController();
  controller.answer = ScriptedRemoteSettingsController::Answer::Later;
  controller.SetConfig({{"shop", "{}"}});
  controller.Initialize();
  Heard heard;
  controller.Subscribe(heard.success(), heard.failure());
  controller.RequestUpdate();
  engine_.StepSeconds(1.5);
  ASSERT_EQ(heard.failures, std::vector<FailureReason>{FailureReason::TimedOut});

  // The time-out ended the waiting, not the source's request. Data that comes afterwards still
  // replaces the TimedOut status and is announced as a success.
  controller.AnswerPending();
  EXPECT_TRUE(controller.HasData());
  EXPECT_EQ(heard.successes, 1);
}

TEST_F(ControllerTest, SubscribersHearPastOutcomesAtOnceAndLaterOnes) {
  auto& controller = MakeController();
  controller.Initialize();

  // Failure without data: failure at once with the stored reason.
  controller.RequestUpdate();  // no data held: the source reports Error
  Heard late;
  controller.Subscribe(late.success(), late.failure());
  EXPECT_EQ(late.successes, 0);
  EXPECT_EQ(late.failures, std::vector<FailureReason>{FailureReason::Error});
  Heard successOnly;
  controller.Subscribe(successOnly.success());
  // A subscriber that gave only a success callback is told nothing about the stored failure.
  EXPECT_EQ(successOnly.successes, 0);

  // Pushed data later reaches both; a subscriber after data hears success at once.
  controller.Push({{"shop", "{}"}});
  EXPECT_EQ(late.successes, 1);
  EXPECT_EQ(successOnly.successes, 1);
  Heard afterData;
  controller.Subscribe(afterData.success(), afterData.failure());
  EXPECT_EQ(afterData.successes, 1);
  EXPECT_TRUE(afterData.failures.empty());

  // Subscribing again does not double the calls; unsubscribing stops them.
  controller.Subscribe(late.success(), late.failure());
  controller.Unsubscribe(afterData.success(), afterData.failure());
  controller.Push({{"shop", "{\"version\":2}"}});
  // The first push gave one call, so the total is three; a doubled entry would have made it four.
  EXPECT_EQ(late.successes, 3);  // once at re-subscribe, once for the push
  EXPECT_EQ(afterData.successes, 1);
}

TEST_F(ControllerTest, FailureReasonsAndRefusedStatus) {
  auto& controller = MakeController();
  controller.Initialize();
  Heard heard;
  controller.Subscribe(heard.success(), heard.failure());
  options_.fetchOnlyOnce = false;

  struct Case {
    RemoteSettingsStatus status;
    FailureReason reason;
  };
  // Each failing status maps to the reason of the same name, both as the stored last reason and as
  // the value passed to subscribers.
  for (const Case c : {Case{RemoteSettingsStatus::Throttled, FailureReason::Throttled},
                       Case{RemoteSettingsStatus::Invalid, FailureReason::Invalid},
                       Case{RemoteSettingsStatus::Error, FailureReason::Error},
                       Case{RemoteSettingsStatus::TimedOut, FailureReason::TimedOut}}) {
    controller.ReportRequestFailed(c.status, true);
    EXPECT_EQ(controller.LastFailureReason(), c.reason);
    EXPECT_EQ(heard.failures.back(), c.reason);
  }
  EXPECT_EQ(heard.failures.size(), 4u);
  // With false as second argument the status is stored but subscribers are not called, so the
  // count stays at four.
  controller.ReportRequestFailed(RemoteSettingsStatus::Throttled, false);
  EXPECT_EQ(heard.failures.size(), 4u);

  // These statuses do not describe a failed request. The exception has to come before anything is
  // stored or announced, so a refused call leaves no trace.
  for (RemoteSettingsStatus refused :
       {RemoteSettingsStatus::Kaput, RemoteSettingsStatus::HasData, RemoteSettingsStatus::Retrieving}) {
    try {
      controller.ReportRequestFailed(refused, true);
      ADD_FAILURE() << "accepted " << static_cast<int>(refused);
    } catch (const ZK::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "status");
    }
    // Throttled stems from the unannounced report above, since the last announced one was
    // TimedOut; this also proves that a silent report changes the status.
    EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::Throttled);
  }
  EXPECT_EQ(heard.failures.size(), 4u);
}

TEST_F(ControllerTest, RestartForgetsSubscriptionsAndTheSession) {
  auto& controller = MakeController();
  controller.SetConfig({{"shop", "{}"}});
  controller.Initialize();
  controller.RequestUpdate();
  Heard heard;
  controller.Subscribe(heard.success(), heard.failure());
  ASSERT_EQ(heard.successes, 1);

  controller.Restart();
  EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::Initialized);
  // A second fetch is allowed because Restart forgot that the session already had one.
  controller.RequestUpdate();
  // Restart does not reset the source's own count, so 2 covers both sessions.
  EXPECT_EQ(controller.requestCount(), 2);
  EXPECT_TRUE(controller.HasData());
  // The second fetch brought data, yet heard stays at one because its subscription was dropped by
  // the restart.
  EXPECT_EQ(heard.successes, 1);

  controller.Disable();
  EXPECT_EQ(controller.RemoteSettingsStatus(), RemoteSettingsStatus::NotInitialized);
  EXPECT_FALSE(controller.IsInitialized());
}

class Listener : public ZK::RemoteSettings::IRemoteConfigListener {
 public:
  int told = 0;
  void OnSettingsAvailable(ZK::RemoteSettings::IRemoteSettingsController&) override { ++told; }
};

TEST_F(ControllerTest, ListenersAreToldOnDataAndAtOnceWhenItIsThere) {
  auto& controller = MakeController();
  controller.Initialize();
  Listener early, late;
  controller.Subscribe(&early);
  // Subscribing twice must leave one entry; the push below would otherwise tell the listener
  // twice.
  controller.Subscribe(&early);
  // The cast selects the listener overload. A null listener must be ignored, or the next push
  // would call through it.
  controller.Subscribe(static_cast<ZK::RemoteSettings::IRemoteConfigListener*>(nullptr));
  EXPECT_EQ(early.told, 0);
  controller.Push({{"shop", "{}"}});
  EXPECT_EQ(early.told, 1);
  controller.Subscribe(&late);
  EXPECT_EQ(late.told, 1);
  controller.Unsubscribe(&early);
  controller.Push({{"shop", "[]"}});
  EXPECT_EQ(early.told, 1);
  EXPECT_EQ(late.told, 2);
}

// A source whose request fails outright instead of reporting.
class BrokenSource : public ScriptedRemoteSettingsController {
 public:
  using ScriptedRemoteSettingsController::ScriptedRemoteSettingsController;
  // Selects between two ways of failing: throwing from the call itself, before any task exists, or
  // returning a task that already holds the exception. The controller has to turn both into the
  // same Error status.
  bool throwAtOnce = true;

 protected:
  engine::Task<void> OnRequestRemoteSettings(engine::CancellationToken) override {
    if (throwAtOnce) throw std::runtime_error("socket closed");
    engine::TaskCompletionSource<void> failed;
    failed.TrySetException(std::make_exception_ptr(std::runtime_error("socket reset")));
    return failed.task();
  }
};

TEST_F(ControllerTest, RequestThatFailsWithoutReportingEndsAsError) {
  // Without this the second round would be refused, because the first failure would already have
  // used up the session's fetch.
  options_.fetchOnlyOnce = false;
  BrokenSource source(&options_);
  source.Initialize();
  Heard heard;
  source.Subscribe(heard.success(), heard.failure());

  for (bool atOnce : {true, false}) {
    source.throwAtOnce = atOnce;
    // Cleared each round so that the text found below belongs to this failure and not to the
    // previous one.
    log_.Clear();
    source.RequestUpdate();
    EXPECT_EQ(source.RemoteSettingsStatus(), RemoteSettingsStatus::Error);
    EXPECT_TRUE(log_.Contains(atOnce ? "socket closed" : "socket reset"));
  }
  EXPECT_EQ(heard.failures, (std::vector<FailureReason>{FailureReason::Error, FailureReason::Error}));
  // A request that fails this way must also clear the in-progress mark, otherwise the second round
  // would have been turned away with this note.
  EXPECT_FALSE(source.HasNote("Another fetch request is still being processed."));
}

TEST_F(ControllerTest, ControllerGoneWhileItsFetchWaits) {
  options_.timeoutInSeconds = 1;
  auto& controller = MakeController();
  controller.answer = ScriptedRemoteSettingsController::Answer::Later;
  controller.Initialize();
  controller.RequestUpdate();
  // Destroys the controller while its request is open and its time-out is running.
  controller_.reset();
  // Moves past the limit, so whatever still waits for the time-out gets its chance to run. It must
  // not act for the destroyed controller, which the missing log line shows.
  engine_.StepSeconds(2.0);
  EXPECT_FALSE(log_.Contains("timed out"));
}

}  // namespace
}  // namespace remotetest
