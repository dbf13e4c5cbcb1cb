#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/platform/PlatformRecorder.h"
#include "services/platform/PlatformSettings.h"
#include "services/platform/RemoteConfigSource.h"

namespace flipride {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
ENGINE_ENUM_NAMES(GAProgressionStatus, Undefined, Start, Complete, Fail)
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
ENGINE_ENUM_NAMES(GAResourceFlowType, Undefined, Source, Sink)

// The product-analytics service as a local recorder: design, progression
// and resource events, custom dimensions and A/B-test ids go to
// "platform/product.jsonl"; its remote configurations come from the
// RemoteConfigSource. The configurations are ready once a read succeeded;
// every successful read (the one at start and each requested one) raises
// OnRemoteConfigsUpdated on a later frame with the content just read. A
// failed read keeps the content held and raises nothing. Main thread only.
class LocalProductAnalytics {
 public:
  static constexpr const char* CATEGORY = "RemoteConfig";

  void Configure(const ProductAnalyticsStandInSettings& settings);
  // Reads the remote configurations, as the service does when it starts.
  void Start() { RequestRemoteConfigs(); }

  void NewDesignEvent(const std::string& eventId);
  void NewDesignEvent(const std::string& eventId, double value);
  // Levels 2 and 3 only when present.
  void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                           const std::optional<std::string>& progression02 = std::nullopt,
                           const std::optional<std::string>& progression03 = std::nullopt,
                           std::optional<int> score = std::nullopt);
  void NewResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId);

  // A value outside the configured list is recorded as refused and not kept.
  void SetCustomDimension01(const std::string& value);
  void SetCustomDimension02(const std::string& value);
  const std::string& CustomDimension01() const { return dimension01_; }
  const std::string& CustomDimension02() const { return dimension02_; }
  const std::vector<std::string>& AvailableCustomDimensions01() const { return settings_.customDimensions01; }
  const std::vector<std::string>& AvailableCustomDimensions02() const { return settings_.customDimensions02; }
  const std::string& GetABTestingId() const { return settings_.abTestId; }
  const std::string& GetABTestingVariantId() const { return settings_.abVariantId; }

  // ---- remote configurations ----
  bool IsRemoteConfigsReady() const { return ready_; }
  const std::string& GetRemoteConfigsContentAsString() const { return content_; }
  ZK::EventAction& OnRemoteConfigsUpdated() { return updated_; }
  // Reads the source again; the update event follows on a later frame when
  // the read succeeds.
  void RequestRemoteConfigs();

  engine::PlatformRecorder& recorder() { return recorder_; }
  void Reset();

 private:
  void SetDimension(int index, const std::vector<std::string>& allowed, const std::string& value, std::string& held);
  void PollRemote();
  void TakeRemote(const RemoteConfigSource::Result& result);

  ProductAnalyticsStandInSettings settings_;
  RemoteConfigSource source_;
  bool polling_ = false;
  bool ready_ = false;
  std::string content_;
  std::string dimension01_;
  std::string dimension02_;
  ZK::EventAction updated_;
  engine::PlatformRecorder recorder_{"product"};
};

}  // namespace flipride
