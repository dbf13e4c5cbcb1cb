#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Progress of a scene load or unload that finishes over later frames, never
// inside the call that started it. A load's progress rises to 0.9 while the
// scene is built and stays there while allowSceneActivation is false; it
// reaches 1 with isDone when the scene is activated.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  // The operation ended without doing its work (e.g. a scene that could not
  // be built); isDone is true as well.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

  // Called once on completion; a listener added after completion runs at once.
  void AddCompletedListener(std::function<void(AsyncOperation&)> listener);

  // Engine side.
  void SetProgress(float p) { progress_ = p; }
  void Complete();
  void Fail(std::string error);

 private:
  std::vector<std::function<void(AsyncOperation&)>> completed_;
  std::string error_;
  float progress_ = 0.0f;
  int priority_ = 0;
  bool isDone_ = false;
  bool allowSceneActivation_ = true;
  bool failed_ = false;
};

}  // namespace engine
