#pragma once

namespace flipride {

// A pickup taken from a pickup pool for a chunk; it knows the pool that
// supplied it and goes back there, hidden, when its chunk goes.
class IPooledPickup {
 public:
  virtual ~IPooledPickup() = default;
  virtual void ReturnToPool() = 0;
};

}  // namespace flipride
