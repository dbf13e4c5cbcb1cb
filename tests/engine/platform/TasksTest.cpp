/*
 * Runs work on other threads through Tasks::Run and follows it from the test thread by polling,
 * since reading a result too early throws instead of waiting. Cancellation is cooperative: a
 * source signals its tokens, and running work has to wait on its token and throw for the task to
 * end as canceled. Most tests therefore hold a task in a known state with a token or an atomic
 * flag before they check it. The workers are shared by the whole process and Shutdown joins them,
 * after which new work may start again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/Tasks.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Polls like the main loop does, one "frame" at a time, with a generous
// upper bound so a broken task fails the test instead of hanging it.
template <class T>
bool PollUntilCompleted(const Task<T>& task, int maxFrames = 10000) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (task.IsCompleted()) return true;
    std::this_thread::sleep_for(1ms);
  }
  // One last look, for a task that finished during the final sleep.
  return task.IsCompleted();
}

TEST(TasksTest, ResultIsTakenOverOnThePollingThread) {
  auto mainThread = std::this_thread::get_id();
  std::atomic<bool> ranElsewhere{false};
  auto task = Tasks::Run([&] {
    ranElsewhere = std::this_thread::get_id() != mainThread;
    return std::string("answer");
  });
  ASSERT_TRUE(PollUntilCompleted(task));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(ranElsewhere);
  EXPECT_EQ(task.Result(), "answer");
}

TEST(TasksTest, ResultBeforeCompletionThrowsInsteadOfBlocking) {
  CancellationTokenSource release;
  auto task = Tasks::Run(
      [](const CancellationToken& t) {
        // A negative time waits until cancellation. This keeps the task unfinished, so the early
        // read below cannot race with its end.
        t.WaitFor(-1ms);
        return 1;
      },
      release.Token());
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_THROW(task.Result(), std::logic_error);
  release.Cancel();
  ASSERT_TRUE(PollUntilCompleted(task));
}

TEST(TasksTest, FailureIsKeptAndRethrownOnRead) {
  auto task = Tasks::Run([]() -> int { throw std::runtime_error("no route"); });
  ASSERT_TRUE(PollUntilCompleted(task));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_NE(task.Exception(), nullptr);
  try {
    task.Result();
    // Reached when the read did not throw, which would mean that the failure was lost.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no route");
  }
}

TEST(TasksTest, CancellationIsObserved) {
  CancellationTokenSource source;
  std::atomic<bool> started{false};
  auto task = Tasks::Run(
      [&](const CancellationToken& token) {
        started = true;
        while (!token.WaitFor(10ms)) {
        }
        // Leaving the loop and returning would count as success; the exception is what marks the
        // task as canceled.
        token.ThrowIfCancellationRequested();
      },
      source.Token());
  while (!started) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(task.IsCompleted());
  // Sent once the work has started, since a task canceled earlier would be skipped and its token
  // would not be tested.
  source.Cancel();
  ASSERT_TRUE(PollUntilCompleted(task));
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_THROW(task.Result(), OperationCanceledException);

  // Cancelled before the start: the work never runs.
  std::atomic<bool> ran{false};
  auto skipped = Tasks::Run([&] { ran = true; }, source.Token());
  ASSERT_TRUE(PollUntilCompleted(skipped));
  EXPECT_TRUE(skipped.IsCanceled());
  EXPECT_FALSE(ran);

  // A cancellation error without a cancelled token is a plain failure.
  auto odd = Tasks::Run([] { throw OperationCanceledException(); });
  ASSERT_TRUE(PollUntilCompleted(odd));
  EXPECT_TRUE(odd.IsFaulted());
}

TEST(TasksTest, TimedAndLinkedCancellation) {
  CancellationTokenSource timed(20ms);
  // True means that cancellation ended the wait. The source cancels itself after 20 ms, long
  // before the 10 seconds are up.
  EXPECT_TRUE(timed.Token().WaitFor(10s));
  EXPECT_TRUE(timed.IsCancellationRequested());

  CancellationTokenSource parent;
  // The default token in the list does no harm; the parent alone can trigger the linked source.
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token(), CancellationToken()});
  EXPECT_FALSE(linked.IsCancellationRequested());
  parent.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());

  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
  // Nothing can cancel this token, so the wait runs its full time and returns false.
  EXPECT_FALSE(CancellationToken::None().WaitFor(1ms));

  CancellationTokenSource stop;
  // An hour is far beyond the polling limit, so the delay can complete in time through the
  // cancellation alone.
  auto delay = Tasks::Delay(std::chrono::hours(1), stop.Token());
  stop.Cancel();
  ASSERT_TRUE(PollUntilCompleted(delay));
  EXPECT_TRUE(delay.IsCanceled());
  auto shortDelay = Tasks::Delay(1ms);
  ASSERT_TRUE(PollUntilCompleted(shortDelay));
  EXPECT_TRUE(shortDelay.IsCompletedSuccessfully());
}

TEST(TasksTest, TaskOutlivingItsOwnerIsSafe) {
  struct Owner {
    CancellationTokenSource source;
    std::shared_ptr<std::atomic<int>> progress = std::make_shared<std::atomic<int>>(0);
    Task<int> task;
    Owner() {
      // Captures shared state only, never the owner itself. Returning a
      // value after the wait was cancelled would count as a result, so the
      // cancellation is thrown.
      task = Tasks::Run(
          [p = progress](const CancellationToken& t) {
            while (!t.WaitFor(1ms)) ++*p;
            t.ThrowIfCancellationRequested();
            return p->load();
          },
          source.Token());
    }
    // Asks the work to stop but does not wait for it, so the worker may still be running when the
    // members are destroyed.
    ~Owner() { source.Cancel(); }
  };
  Task<int> kept;
  std::weak_ptr<std::atomic<int>> progress;
  {
    Owner owner;
    // The copied handle refers to the same task, which can thus be polled after the owner is gone.
    kept = owner.task;
    // Held weakly, so that the test itself does not keep the counter alive and can see when the
    // worker drops it.
    progress = owner.progress;
    // The owner goes while its task is running.
    for (int i = 0; i < 10000 && owner.progress->load() == 0; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_GT(owner.progress->load(), 0);
  }
  ASSERT_TRUE(PollUntilCompleted(kept));
  EXPECT_TRUE(kept.IsCanceled());
  // The worker has let go of its captures.
  for (int i = 0; i < 1000 && !progress.expired(); ++i) std::this_thread::sleep_for(1ms);
  // Checked after a wait of its own, because a task can count as completed shortly before its
  // worker destroys the captures.
  EXPECT_TRUE(progress.expired());
}

TEST(TasksTest, ShutdownCancelsRunningWorkAndJoins) {
  auto forever = Tasks::Run([](const CancellationToken& t) {
    // The wait lasts an hour, so Shutdown has to wake it and not just let it run out.
    while (!t.WaitFor(1h)) {
    }
    t.ThrowIfCancellationRequested();
  });
  auto plain = Tasks::Run([] { return 5; });
  Tasks::Shutdown();
  EXPECT_EQ(Tasks::workerCount(), 0);
  // No polling is needed, since Shutdown has joined the workers.
  EXPECT_TRUE(forever.IsCanceled());
  // Asks for completion and not for success, because the shutdown may reach this task before a
  // worker picks it up.
  EXPECT_TRUE(plain.IsCompleted());

  // Work can start again afterwards.
  auto again = Tasks::Run([] { return 6; });
  ASSERT_TRUE(PollUntilCompleted(again));
  EXPECT_EQ(again.Result(), 6);
}

TEST(TasksTest, ManyWaitingTasksDoNotStarveEachOther) {
  // Each task waits for the next to be running: needs one worker each.
  constexpr int kCount = 8;
  auto running = std::make_shared<std::atomic<int>>(0);
  std::vector<Task<void>> tasks;
  for (int i = 0; i < kCount; ++i)
    tasks.push_back(Tasks::Run([running](const CancellationToken& t) {
      ++*running;
      // With fewer than eight workers the count would stay below kCount and the started tasks
      // would wait on, so the polling below would fail.
      while (running->load() < kCount && !t.WaitFor(1ms)) {
      }
    }));
  for (auto& t : tasks) ASSERT_TRUE(PollUntilCompleted(t));
  for (auto& t : tasks) EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(TasksTest, CompletionSourceCompletesOnce) {
  TaskCompletionSource<int> tcs;
  auto task = tcs.task();
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(tcs.TrySetResult(4));
  // The first outcome stands: the late attempt returns false and the result is still 4.
  EXPECT_FALSE(tcs.TrySetCanceled());
  EXPECT_EQ(task.Result(), 4);

  TaskCompletionSource<void> v;
  EXPECT_TRUE(v.TrySetException(std::make_exception_ptr(TimeoutException())));
  EXPECT_THROW(v.task().Result(), TimeoutException);
}

}  // namespace
}  // namespace engine
