#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/TimeSpanSerializable.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"

namespace ZK::Notification {

// Bit flags.
enum class OperatingMode : std::int32_t { Default = 0, Queue = 1, ClearOnForegrounding = 2, QueueAndClear = 3 };
ENGINE_ENUM_NAMES(OperatingMode, Default, Queue, ClearOnForegrounding, QueueAndClear)

inline bool HasMode(OperatingMode mode, OperatingMode flag) {
  return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flag)) != 0;
}

// The values are the platform's importance levels.
enum class NotificationStyle : std::int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };
ENGINE_ENUM_NAMES(NotificationStyle, None, NoSound, Default, Popup)

// The values are the platform's lock-screen visibilities.
enum class PrivacyMode : std::int32_t { Secret = -1, Private = 0, Public = 1 };
ENGINE_ENUM_NAMES(PrivacyMode, Secret, Private, Public)

class GameNotificationChannel : public engine::Asset {
 public:
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  // Milliseconds, as the platform reads them.
  std::vector<std::int32_t> VibrationPattern;

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Description", Description);
    v("ShowsBadge", ShowsBadge);
    v("ShowLights", ShowLights);
    v("Vibrates", Vibrates);
    v("HighPriority", HighPriority);
    v("Style", Style);
    v("Privacy", Privacy);
    v("VibrationPattern", VibrationPattern);
  }
};

class NotificationSettings : public engine::Asset {
 public:
  std::vector<engine::Ref<GameNotificationChannel>> androidChannels;
  // Queued notifications due sooner than this after leaving the foreground
  // are dropped.
  ZK::TimeSpanSerializable minimumNotificationTime{2.0};
  OperatingMode mode = OperatingMode::Default;
  bool autoBadging = true;

  template <class V>
  void Fields(V& v) {
    v("androidChannels", androidChannels);
    v("minimumNotificationTime", minimumNotificationTime);
    v("mode", mode);
    v("autoBadging", autoBadging);
  }
};

}  // namespace ZK::Notification
