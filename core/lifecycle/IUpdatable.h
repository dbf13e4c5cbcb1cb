#pragma once

namespace ZK {

// A service that the core steps once per frame.
class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void Update() = 0;
};

}  // namespace ZK
