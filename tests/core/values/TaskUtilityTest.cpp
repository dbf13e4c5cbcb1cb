/*
 * Starts polled waits and checks how their tasks end: successfully when the condition turns or
 * throws, faulted when the time limit passes first. The arguments are the condition, the poll
 * interval and the time limit, with -1 for no limit. Each task is waited on with a generous bound
 * before its state is read, because polling goes on in the background.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/util/ArgumentException.h"
#include "core/values/TaskUtility.h"

namespace ZK {
namespace {

using namespace std::chrono_literals;

constexpr auto kGenerous = std::chrono::milliseconds(10000);

TEST(TaskUtilityTest, AFalseConditionEndsTheWait) {
  engine::Task<void> task = TaskUtility::WaitWhile([] { return false; }, 10, 5000);
  ASSERT_TRUE(task.Wait(kGenerous));
  EXPECT_TRUE(task.IsCompletedSuccessfully());

  std::atomic<bool> busy{true};
  // busy is captured by reference, so the test waits for the task before busy goes out of scope.
  engine::Task<void> later = TaskUtility::WaitWhileAsync([&busy] { return busy.load(); }, 1, -1);
  busy = false;
  ASSERT_TRUE(later.Wait(kGenerous));
  EXPECT_TRUE(later.IsCompletedSuccessfully());

  std::atomic<bool> ready{false};
  engine::Task<void> until = TaskUtility::WaitUntil([&ready] { return ready.load(); }, 0, -1);
  ready = true;
  ASSERT_TRUE(until.Wait(kGenerous));
  EXPECT_TRUE(until.IsCompletedSuccessfully());
}

TEST(TaskUtilityTest, AThrowingConditionAlsoEndsTheWait) {
  engine::Task<void> task = TaskUtility::WaitUntilAsync([]() -> bool { throw std::runtime_error("broken"); }, 5, 5000);
  ASSERT_TRUE(task.Wait(kGenerous));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskUtilityTest, ATimeOutStopsThePollerAndReleasesTheCondition) {
  // The shared count reveals whether the condition's captures are still alive: back at 1, this
  // local pointer is the last owner.
  auto calls = std::make_shared<std::atomic<int>>(0);
  engine::Task<void> task = TaskUtility::WaitWhile(
      [calls] {
        ++*calls;
        return true;
      },
      1, 30);
  ASSERT_TRUE(task.Wait(kGenerous));
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), engine::TimeoutException);

  // By the time the task reports the time-out the condition is gone, so
  // nothing it captured is touched again.
  EXPECT_EQ(calls.use_count(), 1);
  int seen = calls->load();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(calls->load(), seen);
}

TEST(TaskUtilityTest, ImmediateTimeOutAndBadArguments) {
  engine::Task<void> task = TaskUtility::WaitWhile([] { return true; }, 10, 0);
  ASSERT_TRUE(task.Wait(kGenerous));
  EXPECT_TRUE(task.IsFaulted());

  EXPECT_THROW(TaskUtility::WaitWhile({}, 10, 10), ArgumentNullException);
  EXPECT_THROW(TaskUtility::WaitUntil({}, 10, 10), ArgumentNullException);
  EXPECT_THROW(TaskUtility::WaitWhile([] { return false; }, -1, 10), ArgumentOutOfRangeException);
  // -1 is a valid limit elsewhere, so -2 is the first value below the allowed range.
  EXPECT_THROW(TaskUtility::WaitWhile([] { return false; }, 10, -2), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace ZK
