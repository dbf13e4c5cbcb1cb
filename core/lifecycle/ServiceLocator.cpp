#include "core/lifecycle/ServiceLocator.h"

#include <algorithm>
#include <exception>

#include "core/lifecycle/FrameworkExceptions.h"
#include "core/log/DevLog.h"

namespace ZK {

namespace {
constexpr const char* kCategory = "Core";
}

ServiceLocator::ServiceLocator(std::span<const engine::Ref<ServiceCreator>> creators) {
  CreateServices(creators);
}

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
  if (auto* updatable = dynamic_cast<IUpdatable*>(service.get())) updatableServices_.push_back(updatable);
  services_.push_back(std::move(service));
}

void ServiceLocator::Initialize() {
  for (const auto& service : services_) {
    try {
      service->Initialize();
    } catch (...) {
      std::throw_with_nested(ServiceInitializationException("Core Service failed to initialize: " +
                                                            ShortTypeName(typeid(*service))));
    }
  }
}

void ServiceLocator::UpdateServices() {
  // By index: an Update may add a service.
  for (std::size_t i = 0; i < updatableServices_.size(); ++i) updatableServices_[i]->Update();
}

void ServiceLocator::RestartServices() {
  for (const auto& service : services_) {
    if (auto* restartable = dynamic_cast<IRestartable*>(service.get())) restartable->Restart();
  }
}

void ServiceLocator::DisableServices() {
  for (const auto& service : services_) service->Disable();
}

IMarmoService* ServiceLocator::GetService(const ServiceType& type) const {
  for (const auto& service : services_) {
    if (type.matches(*service)) return service.get();
  }
  return nullptr;
}

}  // namespace ZK
