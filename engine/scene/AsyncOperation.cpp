/*
 * Ends an operation once, by success or failure, and then calls the listeners gathered so far.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/object/EngineLog.h"

namespace engine {

void AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
  if (!listener) return;
  if (isDone_) {
    listener(*this);
    return;
  }
  completed_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
  if (isDone_) return;
  isDone_ = true;
  if (!failed_) progress_ = 1.0f;
  // Moved out before the calls: a listener that adds another finds isDone_ set, so the new one
  // runs at once and this list stays unchanged.
  auto listeners = std::move(completed_);
  completed_.clear();
  for (auto& listener : listeners) {
    try {
      listener(*this);
    } catch (...) {
      detail::LogCallbackException("an AsyncOperation completion listener", nullptr, std::current_exception());
    }
  }
}

void AsyncOperation::Fail(std::string error) {
  if (isDone_) return;
  failed_ = true;
  error_ = std::move(error);
  Complete();
}

}  // namespace engine
