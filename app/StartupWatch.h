#pragma once

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
}

namespace flipride {

// Turns a failed start into one clear line on standard error and exit code 2:
// the first scene that cannot be built, or an exception before the core is
// running (a bad core asset, save keys that cannot be had). Watching ends once
// the core is initialised.
class StartupWatch {
 public:
  explicit StartupWatch(std::shared_ptr<engine::AsyncOperation> firstScene);
  ~StartupWatch();
  StartupWatch(const StartupWatch&) = delete;
  StartupWatch& operator=(const StartupWatch&) = delete;

 private:
  void Check();
  void Fail(const std::string& line);

  std::shared_ptr<engine::AsyncOperation> firstScene_;
  std::string exception_;
  int sink_ = -1;
  int hook_ = -1;
  bool done_ = false;
};

}  // namespace flipride
