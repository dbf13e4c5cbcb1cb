#pragma once

#include <memory>

#include "core/lifecycle/ServiceCreator.h"
#include "engine/object/Ref.h"
#include "services/notifications/NotificationController.h"
#include "services/notifications/NotificationSettings.h"

namespace ZK::Notification {

class NotificationServiceCreator : public ServiceCreator {
 public:
  engine::Ref<NotificationSettings> settings;

  template <class V>
  void Fields(V& v) {
    ServiceCreator::Fields(v);
    v("settings", settings);
  }

  std::shared_ptr<IMarmoService> CreateService() override {
    return std::make_shared<NotificationController>(settings.Get());
  }
};

}  // namespace ZK::Notification
