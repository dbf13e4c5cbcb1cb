#pragma once

#include <deque>
#include <vector>

namespace engine {

// The answers a test scripts for a stand-in's next requests, in order; once
// they are used up the stand-in answers as configured. Not thread-safe on
// its own.
template <class T>
class ScriptedQueue {
 public:
  void Queue(const std::vector<T>& answers) { answers_.insert(answers_.end(), answers.begin(), answers.end()); }
  // The next scripted answer, or `fallback` when none is left.
  T Next(T fallback) {
    if (answers_.empty()) return fallback;
    T next = answers_.front();
    answers_.pop_front();
    return next;
  }
  void Clear() { answers_.clear(); }

 private:
  std::deque<T> answers_;
};

}  // namespace engine
