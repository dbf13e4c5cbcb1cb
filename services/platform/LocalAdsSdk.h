#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/platform/PlatformRecorder.h"
#include "engine/platform/ScriptedQueue.h"
#include "services/platform/PlatformSettings.h"

namespace flipride {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, MRec = 3 };
ENGINE_ENUM_NAMES(AdFormat, Interstitial, Rewarded, Banner, MRec)

// One impression as the mediation layer reports its revenue.
struct AdInfo {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;
};

enum class AdKind { Interstitial = 0, Rewarded = 1, CrossPromo = 2 };

// Shows a full-screen ad to a person (the window's overlay). `closed` gets
// true when the ad ran to its end, or was skipped where a skip counts as
// watched.
class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  virtual void Present(AdKind kind, const std::string& placement, std::function<void(bool completed)> closed) = 0;
};

// The publisher's advertising SDK and the mediation layer beneath it, as a
// local stand-in: no network, no account. It holds the answers the
// settings give (availability, no-ads flag, consent, banner height) and
// records every request in "platform/ads.jsonl". Full-screen ads go to the
// presenter when one is set (the window); otherwise they are answered on
// the next frame from the scripted outcomes, then from the settings. Every
// ad shown reports one impression to the revenue listeners (network
// "LocalTestNetwork", revenue 0). All answers come on the main thread.
class LocalAdsSdk {
 public:
  static constexpr const char* NETWORK_NAME = "LocalTestNetwork";

  LocalAdsSdk();

  void Configure(const AdsStandInSettings& settings);
  const AdsStandInSettings& settings() const { return settings_; }
  // Null: answers come from the script (headless).
  void SetPresenter(std::shared_ptr<IAdPresenter> presenter) { presenter_ = std::move(presenter); }

  // ---- consent and flags ----
  bool GdprConsent();
  bool HasNoAds() const { return settings_.noAds; }

  // ---- rewarded videos ----
  bool IsRewardedVideoAvailable() const { return settings_.rewardedAvailable; }
  void NotifyRewardedOpportunity(const std::string& placement);
  // `finished(true)` when the video was watched to the end.
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool watched)> finished);
  // Outcomes of the next videos, in order, before the settings' one.
  void QueueRewardedOutcomes(const std::vector<RewardedOutcome>& outcomes);

  // ---- interstitials ----
  bool IsInterstitialAvailable() const { return settings_.interstitialAvailable; }
  // `closed(true)` when an interstitial was shown.
  void ShowInterstitial(const std::optional<std::string>& placement, std::function<void(bool shown)> closed);

  // ---- banners ----
  // `shown` comes on a later frame, once the banner is up (not when it was
  // hidden again meanwhile).
  void ShowBanner(engine::Color background, std::function<void()> shown);
  void HideBanner();
  bool IsBannerShown() const { return bannerShown_; }
  void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color);
  // The banner's height on screen in pixels: the adaptive height times the
  // display density, rounded up.
  int BannerBackgroundSize() const;
  // Points (density-independent), for the given screen width in points.
  float AdaptiveBannerHeight(float screenWidth) const;
  // Pixels per point: the display's dpi over 160.
  float ScreenDensity() const;

  // ---- cross-promotion ----
  void ShowCrossPromo(std::function<void()> closed);

  // ---- revenue ----
  using RevenueListener = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
  int AddRevenueListener(AdFormat format, RevenueListener listener);
  void RemoveRevenueListener(int id);

  // Setters for tests and tools.
  void SetRewardedAvailable(bool available) { settings_.rewardedAvailable = available; }
  void SetInterstitialAvailable(bool available) { settings_.interstitialAvailable = available; }
  void SetNoAds(bool noAds) { settings_.noAds = noAds; }
  void SetGdprConsent(bool consent) { settings_.gdprConsent = consent; }

  engine::PlatformRecorder& recorder() { return recorder_; }
  // Back to the default settings, nothing scripted, no listeners, banner down.
  void Reset();

 private:
  void FinishRewarded(const std::string& placement, RewardedOutcome outcome, const std::function<void(bool)>& finished);
  void FinishInterstitial(const std::string& placement, const std::function<void(bool)>& closed);
  void ReportImpression(AdFormat format, const std::string& adUnit, const std::string& placement);

  AdsStandInSettings settings_;
  std::shared_ptr<IAdPresenter> presenter_;
  engine::ScriptedQueue<RewardedOutcome> scriptedRewarded_;
  bool bannerShown_ = false;
  struct Listener {
    AdFormat format;
    RevenueListener callback;
  };
  std::map<int, Listener> revenueListeners_;
  int nextListenerId_ = 1;
  engine::PlatformRecorder recorder_{"ads"};
};

}  // namespace flipride
