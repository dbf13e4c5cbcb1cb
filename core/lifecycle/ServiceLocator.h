#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/lifecycle/IMarmoService.h"
#include "core/lifecycle/IRestartable.h"
#include "core/lifecycle/IUpdatable.h"
#include "core/lifecycle/ServiceCreator.h"
#include "core/lifecycle/ServiceType.h"
#include "engine/object/Ref.h"

namespace ZK {

// The running services in creation order, each held once, and the ones that
// are stepped every frame.
class ServiceLocator {
 public:
  ServiceLocator() = default;
  // Creates the services of the creators at once, in order.
  explicit ServiceLocator(std::span<const engine::Ref<ServiceCreator>> creators);
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;

  // An empty creator slot, or a creator that makes nothing, is skipped with
  // an error line.
  void CreateServices(std::span<const engine::Ref<ServiceCreator>> creators);
  // A service already held is not added again.
  void AddService(std::shared_ptr<IMarmoService> service);

  // Initialize() on every service in order, including one that a service
  // adds meanwhile; a failure leaves as
  // ServiceInitializationException "Core Service failed to initialize: <type>"
  // with the service's exception nested inside.
  void Initialize();
  // Allocates nothing.
  void UpdateServices();
  void RestartServices();
  void DisableServices();

  // The first service, in creation order, that is a `type`; null when none.
  IMarmoService* GetService(const ServiceType& type) const;

  const std::vector<std::shared_ptr<IMarmoService>>& services() const { return services_; }
  const std::vector<IUpdatable*>& updatableServices() const { return updatableServices_; }

 private:
  std::vector<std::shared_ptr<IMarmoService>> services_;
  std::vector<IUpdatable*> updatableServices_;
};

}  // namespace ZK
