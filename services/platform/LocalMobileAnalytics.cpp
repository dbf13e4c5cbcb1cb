#include "services/platform/LocalMobileAnalytics.h"

#include "engine/platform/MainThreadQueue.h"

namespace flipride {

void LocalMobileAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status = available_ ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
  recorder_.Record("dependency_check", {{"status", engine::EnumToName(status)}});
  engine::MainThreadQueue::Post([status, done = std::move(done)] {
    if (done) done(status);
  });
}

void LocalMobileAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  recorder_.Record("collection", {{"enabled", enabled}});
}

void LocalMobileAnalytics::LogEvent(const std::string& name, const std::vector<MobileAnalyticsParameter>& parameters) {
  auto list = engine::PlatformRecorder::Line::array();
  for (const MobileAnalyticsParameter& p : parameters) {
    engine::PlatformRecorder::Line entry{{"name", p.name}};
    std::visit(
        [&entry](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            entry["string"] = value;
          } else if constexpr (std::is_same_v<T, double>) {
            entry["double"] = value;
          } else {
            entry["long"] = value;
          }
        },
        p.value);
    list.push_back(std::move(entry));
  }
  recorder_.Record(collectionEnabled_ ? "event" : "dropped_event", {{"name", name}, {"parameters", std::move(list)}});
}

void LocalMobileAnalytics::Reset() {
  available_ = true;
  collectionEnabled_ = false;
  recorder_.Clear();
}

}  // namespace flipride
