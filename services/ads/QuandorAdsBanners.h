#pragma once

#include <memory>
#include <optional>

#include "engine/object/Ref.h"
#include "services/ads/AdTypes.h"
#include "services/ads/QuandorSettings.h"

namespace flipride {

class LocalAdsSdk;

// The banner handler over the publisher SDK. Its state is remembered here
// only; the SDK is not asked what it shows.
class QuandorAdsBanners : public ZK::Ads::IBannerHandler {
 public:
  // Loads the SDK's settings asset by its resource name.
  explicit QuandorAdsBanners(LocalAdsSdk& sdk);

  ZK::EventAction& StateChanged() override { return stateChanged_; }
  bool IsVisible() const override { return isBannerShowing; }
  std::int32_t Size() const override;
  std::int32_t Position() const override { return 0; }
  // Setting the state it already has does nothing, except the first time.
  void Show() override { SetState(true); }
  void Hide() override { SetState(false); }

  // None without the settings asset.
  std::optional<std::string> BannerAdUnit() const;

  bool hasSetInitialState = false;
  bool isBannerShowing = false;
  engine::Ref<QuandorSettings> settings;

 private:
  void SetState(bool shown);
  void OnBannerShown();

  LocalAdsSdk& sdk_;
  ZK::EventAction stateChanged_;
  // Answers of the SDK that come after this handler went are dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace flipride
