#pragma once

namespace ZK {

// What the core knows of a service: started once after every service was
// created, disabled when the core shuts down.
class IMarmoService {
 public:
  virtual ~IMarmoService() = default;
  virtual void Initialize() = 0;
  virtual void Disable() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace ZK
