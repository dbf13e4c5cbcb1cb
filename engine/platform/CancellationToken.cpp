/*
 * Implements cooperative cancellation through a state that a source and its tokens own jointly.
 * Cancel sets a flag, while CancelAfter stores a deadline that readers compare with the steady
 * clock, so no timer thread is needed. A linked source keeps its parents' states, and each query
 * walks up to them. Waiting threads share one process-wide condition and look at their own state
 * again after every wake-up.
 */
#include "engine/platform/CancellationToken.h"

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace engine {

namespace detail {

// Milliseconds to nanoseconds, saturating instead of overflowing.
std::int64_t ToNs(std::chrono::milliseconds d) {
  // The limit is 9'223'372'036'854 ms, about 292 years; from there on the result is INT64_MAX, so
  // the multiplication below cannot overflow.
  constexpr std::int64_t kMaxMs = INT64_MAX / 1'000'000;
  if (d.count() >= kMaxMs) return INT64_MAX;
  if (d.count() <= 0) return 0;
  return d.count() * 1'000'000;
}

std::int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct CancellationState {
  mutable std::atomic<bool> cancelled{false};
  std::atomic<std::int64_t> deadlineNs{INT64_MAX};
  // Fixed at creation, so readable without a lock.
  std::vector<std::shared_ptr<CancellationState>> parents;

  bool Requested(std::int64_t now) const {
    if (cancelled.load(std::memory_order_acquire)) return true;
    if (now >= deadlineNs.load(std::memory_order_acquire)) {
      // An expired deadline is latched into the flag, so a later CancelAfter cannot revive a state
      // already seen as cancelled.
      cancelled.store(true, std::memory_order_release);
      return true;
    }
    for (const auto& p : parents)
      if (p->Requested(now)) return true;
    return false;
  }

  // Takes the parents into account, so a wait on a linked token also ends at a parent's deadline.
  // INT64_MAX means that none is set.
  std::int64_t EarliestDeadline() const {
    std::int64_t d = deadlineNs.load(std::memory_order_acquire);
    for (const auto& p : parents) {
      std::int64_t pd = p->EarliestDeadline();
      if (pd < d) d = pd;
    }
    return d;
  }
};

namespace {

// One wake-up signal for every waiting token: cancellations are rare, so a
// shared condition costs less than one per source.
struct Signal {
  std::mutex mutex;
  std::condition_variable changed;
};

Signal& TheSignal() {
  static Signal* s = new Signal();  // never destroyed: workers may wait at exit
  return *s;
}

// Locking and unlocking first closes a gap: a waiter tests its state under this mutex, so it
// either sees the change or is already asleep when the notification comes. Without it the wake-up
// could fall between test and sleep.
void NotifyChanged() {
  { std::lock_guard<std::mutex> lock(TheSignal().mutex); }
  TheSignal().changed.notify_all();
}

}  // namespace
}  // namespace detail

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->Requested(detail::SteadyNowNs()); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

bool CancellationToken::WaitFor(std::chrono::milliseconds duration) const {
  using namespace std::chrono;
  std::int64_t now = detail::SteadyNowNs();
  std::int64_t ns = duration.count() < 0 ? INT64_MAX : detail::ToNs(duration);
  std::int64_t end = ns > INT64_MAX - now ? INT64_MAX : now + ns;
  detail::Signal& sig = detail::TheSignal();
  std::unique_lock<std::mutex> lock(sig.mutex);
  for (;;) {
    now = detail::SteadyNowNs();
    // Tested before the end of the wait, so cancellation wins when both fall together, and a zero
    // duration amounts to a single poll.
    if (state_ && state_->Requested(now)) return true;
    if (now >= end) return false;
    std::int64_t wake = end;
    if (state_) {
      std::int64_t d = state_->EarliestDeadline();
      // Nobody notifies when a deadline passes, so the waiter has to wake itself at that moment.
      if (d < wake) wake = d;
    }
    // Wait in bounded steps so that far-off ends never overflow the clock.
    std::int64_t step = wake - now;
    if (step > 3'600'000'000'000LL) step = 3'600'000'000'000LL;
    sig.changed.wait_for(lock, nanoseconds(step));
  }
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(std::chrono::milliseconds delay) : CancellationTokenSource() {
  CancelAfter(delay);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
  return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource src;
  // Tokens without a state can never be cancelled and are skipped. The list is complete before the
  // source is returned, which is what lets readers walk it without a lock.
  for (const auto& t : tokens)
    if (t.state_) src.state_->parents.push_back(t.state_);
  return src;
}

void CancellationTokenSource::Cancel() {
  // The state is null once the source has been moved from.
  if (!state_) return;
  state_->cancelled.store(true, std::memory_order_release);
  detail::NotifyChanged();
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
  if (!state_) return;
  std::int64_t now = detail::SteadyNowNs();
  std::int64_t ns = detail::ToNs(delay);
  // A zero or negative delay gives a deadline of now, so the next query reads as cancelled.
  // Waiters are notified because the new deadline may be nearer than the one they sleep towards.
  std::int64_t deadline = ns > INT64_MAX - now ? INT64_MAX : now + ns;
  state_->deadlineNs.store(deadline, std::memory_order_release);
  detail::NotifyChanged();
}

}  // namespace engine
