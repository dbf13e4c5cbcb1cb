#pragma once

namespace ZK {

// A service with work to do when the core restarts (before the save is
// handed out again).
class IRestartable {
 public:
  virtual ~IRestartable() = default;
  virtual void Restart() = 0;
};

}  // namespace ZK
