#pragma once

#include <chrono>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class TimeoutException : public std::runtime_error {
 public:
  TimeoutException() : std::runtime_error("The operation has timed out.") {}
  explicit TimeoutException(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
struct CancellationState;
}

// A cancellation flag that worker code polls or waits on. A default token can
// never be cancelled. Tokens are cheap to copy and safe to read from any
// thread; they keep their state alive on their own, so a token outliving its
// source stays valid.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const;

  // Sleeps up to `duration` (a negative one: without limit), waking early on
  // cancellation. True when the token is cancelled.
  bool WaitFor(std::chrono::milliseconds duration) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // Cancels itself once the delay has passed.
  explicit CancellationTokenSource(std::chrono::milliseconds delay);
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  ~CancellationTokenSource() = default;

  // A source that also reads as cancelled when any of the given tokens is.
  static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
  void Cancel();
  // Cancels once the delay has passed (the earliest of several calls wins
  // unless a later call moves it: the last call sets the deadline).
  void CancelAfter(std::chrono::milliseconds delay);
  // Tokens already handed out keep working; nothing else to release.
  void Dispose() {}

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
