/*
 * Builds the core's services from their configured creators and runs each life-cycle step over
 * them in creation order. AddService() is the one way into both lists: services_ shares ownership,
 * while updatableServices_ holds plain pointers to those of them that are stepped every frame.
 * Nothing is ever removed from either list, so these pointers stay valid as long as the locator
 * does.
 */
#include "core/lifecycle/ServiceLocator.h"

#include <algorithm>
#include <exception>

#include "core/lifecycle/FrameworkExceptions.h"
#include "core/log/DevLog.h"

namespace ZK {

namespace {
constexpr const char* kCategory = "Core";
}

ServiceLocator::ServiceLocator(std::span<const engine::Ref<ServiceCreator>> creators) { CreateServices(creators); }

void ServiceLocator::CreateServices(std::span<const engine::Ref<ServiceCreator>> creators) {
  for (std::size_t i = 0; i < creators.size(); ++i) {
    ServiceCreator* creator = creators[i].Get();
    if (!creator) {
      DevLog::LogError(kCategory, "Service creator slot {0} is empty; skipped", i);
      continue;
    }
    std::shared_ptr<IMarmoService> service = creator->CreateService();
    if (!service) {
      DevLog::LogError(creator, kCategory, "Service creator {0} made no service; skipped", creator->name());
      continue;
    }
    AddService(std::move(service));
  }
}

void ServiceLocator::AddService(std::shared_ptr<IMarmoService> service) {
  if (!service) return;
  const bool held = std::any_of(services_.begin(), services_.end(),
                                [&](const std::shared_ptr<IMarmoService>& s) { return s.get() == service.get(); });
  if (held) return;
  // Must come before the push below, which moves the pointer out and leaves `service` empty.
  if (auto* updatable = dynamic_cast<IUpdatable*>(service.get())) updatableServices_.push_back(updatable);
  services_.push_back(std::move(service));
}

void ServiceLocator::Initialize() {
  // By index, here and below: a service may add another (Core::AddService)
  // from its own step, which then takes its turn at the end.
  for (std::size_t i = 0; i < services_.size(); ++i) {
    // The plain pointer outlives a regrowth of services_ when the service adds another from its
    // Initialize(), and the handler below still needs it to name the type.
    IMarmoService* service = services_[i].get();
    try {
      service->Initialize();
    } catch (...) {
      std::throw_with_nested(
          ServiceInitializationException("Core Service failed to initialize: " + ShortTypeName(typeid(*service))));
    }
  }
}

void ServiceLocator::UpdateServices() {
  for (std::size_t i = 0; i < updatableServices_.size(); ++i) updatableServices_[i]->Update();
}

void ServiceLocator::RestartServices() {
  for (std::size_t i = 0; i < services_.size(); ++i) {
    if (auto* restartable = dynamic_cast<IRestartable*>(services_[i].get())) restartable->Restart();
  }
}

void ServiceLocator::DisableServices() {
  // IsInitialized() is not asked, so Disable() must cope with a service whose Initialize() threw
  // or was never reached.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Disable();
}

IMarmoService* ServiceLocator::GetService(const ServiceType& type) const {
  for (const auto& service : services_) {
    if (type.matches(*service)) return service.get();
  }
  return nullptr;
}

}  // namespace ZK
