#pragma once

#include <cstdint>
#include <string>

#include "core/time/TimeSpanSerializable.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace ZK::Notification {

struct NotificationTime {
  std::int32_t hours = 0;
  std::int32_t minute = 0;

  template <class V>
  void Fields(V& v) {
    v("hours", hours);
    v("minute", minute);
  }
};

// A notification template: its texts (the game's are localisation terms),
// and when it is delivered: after `DeliveryDuration` with `useDuration`,
// else at the time of day `DateTimeDelivery`. `Id` and `BadgeNumber` are
// used only with `advanceSettings`.
class NotificationData : public engine::Asset {
 public:
  std::int32_t Id = 0;
  std::string Title;
  std::string Body;
  std::string Subtitle;
  std::string Group;
  std::int32_t BadgeNumber = -1;
  std::string SmallIcon;
  std::string LargeIcon;
  std::string AdditionalData;
  bool useDuration = false;
  bool advanceSettings = false;
  ZK::TimeSpanSerializable DeliveryDuration;
  NotificationTime DateTimeDelivery;

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Title", Title);
    v("Body", Body);
    v("Subtitle", Subtitle);
    v("Group", Group);
    v("BadgeNumber", BadgeNumber);
    v("SmallIcon", SmallIcon);
    v("LargeIcon", LargeIcon);
    v("AdditionalData", AdditionalData);
    v("useDuration", useDuration);
    v("advanceSettings", advanceSettings);
    v("DeliveryDuration", DeliveryDuration);
    v("DateTimeDelivery", DateTimeDelivery);
  }
};

}  // namespace ZK::Notification
