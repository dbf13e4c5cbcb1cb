#include "services/platform/LocalAdsSdk.h"

#include <cmath>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Screen.h"

namespace flipride {

namespace {

engine::PlatformRecorder::Line ColorJson(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

LocalAdsSdk::LocalAdsSdk() = default;

void LocalAdsSdk::Configure(const AdsStandInSettings& settings) { settings_ = settings; }

bool LocalAdsSdk::GdprConsent() {
  recorder_.Record("consent", {{"gdpr", settings_.gdprConsent}});
  return settings_.gdprConsent;
}

void LocalAdsSdk::NotifyRewardedOpportunity(const std::string& placement) {
  recorder_.Record("rewarded_opportunity", {{"placement", placement}});
}

void LocalAdsSdk::QueueRewardedOutcomes(const std::vector<RewardedOutcome>& outcomes) {
  scriptedRewarded_.Queue(outcomes);
}

void LocalAdsSdk::ShowRewardedVideo(const std::string& placement, std::function<void(bool watched)> finished) {
  if (!settings_.rewardedAvailable) {
    recorder_.Record("rewarded", {{"placement", placement}, {"outcome", "not available"}});
    engine::MainThreadQueue::Post([finished = std::move(finished)] {
      if (finished) finished(false);
    });
    return;
  }
  if (presenter_) {
    presenter_->Present(AdKind::Rewarded, placement, [this, placement, finished = std::move(finished)](bool done) {
      FinishRewarded(placement, done ? RewardedOutcome::Watched : RewardedOutcome::ClosedEarly, finished);
    });
    return;
  }
  const RewardedOutcome outcome = scriptedRewarded_.Next(settings_.rewardedOutcome);
  engine::MainThreadQueue::Post(
      [this, placement, outcome, finished = std::move(finished)] { FinishRewarded(placement, outcome, finished); });
}

void LocalAdsSdk::FinishRewarded(const std::string& placement, RewardedOutcome outcome,
                                 const std::function<void(bool)>& finished) {
  recorder_.Record("rewarded", {{"placement", placement}, {"outcome", engine::EnumToName(outcome)}});
  // A video that failed to play was never seen: no impression.
  if (outcome != RewardedOutcome::Error) ReportImpression(AdFormat::Rewarded, settings_.rewardedAdUnit, placement);
  if (finished) finished(outcome == RewardedOutcome::Watched);
}

void LocalAdsSdk::ShowInterstitial(const std::optional<std::string>& placement,
                                   std::function<void(bool shown)> closed) {
  const std::string where = placement.value_or("");
  if (!settings_.interstitialAvailable) {
    recorder_.Record("interstitial", {{"placement", where}, {"shown", false}});
    engine::MainThreadQueue::Post([closed = std::move(closed)] {
      if (closed) closed(false);
    });
    return;
  }
  if (presenter_) {
    presenter_->Present(AdKind::Interstitial, where,
                        [this, where, closed = std::move(closed)](bool) { FinishInterstitial(where, closed); });
    return;
  }
  engine::MainThreadQueue::Post([this, where, closed = std::move(closed)] { FinishInterstitial(where, closed); });
}

void LocalAdsSdk::FinishInterstitial(const std::string& placement, const std::function<void(bool)>& closed) {
  recorder_.Record("interstitial", {{"placement", placement}, {"shown", true}});
  ReportImpression(AdFormat::Interstitial, settings_.interstitialAdUnit, placement);
  if (closed) closed(true);
}

void LocalAdsSdk::ShowBanner(engine::Color background, std::function<void()> shown) {
  bannerShown_ = true;
  recorder_.Record("banner", {{"action", "show"}, {"background", ColorJson(background)}});
  engine::MainThreadQueue::Post([this, shown = std::move(shown)] {
    if (!bannerShown_) return;
    recorder_.Record("banner", {{"action", "shown"}, {"height", BannerBackgroundSize()}});
    ReportImpression(AdFormat::Banner, settings_.bannerAdUnit, "");
    if (shown) shown();
  });
}

void LocalAdsSdk::HideBanner() {
  bannerShown_ = false;
  recorder_.Record("banner", {{"action", "hide"}});
}

void LocalAdsSdk::SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) {
  recorder_.Record("banner", {{"action", "background"}, {"adUnit", adUnit}, {"color", ColorJson(color)}});
}

int LocalAdsSdk::BannerBackgroundSize() const {
  const float points = AdaptiveBannerHeight(static_cast<float>(engine::Screen::width()) / ScreenDensity());
  return static_cast<int>(std::ceil(points * ScreenDensity()));
}

float LocalAdsSdk::AdaptiveBannerHeight(float /*screenWidth*/) const {
  return static_cast<float>(settings_.bannerHeight);
}

float LocalAdsSdk::ScreenDensity() const {
  const float dpi = engine::Screen::dpi();
  return dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

void LocalAdsSdk::ShowCrossPromo(std::function<void()> closed) {
  recorder_.Record("cross_promo", {{"action", "show"}});
  auto finish = [this, closed = std::move(closed)](bool) {
    recorder_.Record("cross_promo", {{"action", "closed"}});
    if (closed) closed();
  };
  if (presenter_) {
    presenter_->Present(AdKind::CrossPromo, "", std::move(finish));
    return;
  }
  engine::MainThreadQueue::Post([finish = std::move(finish)] { finish(true); });
}

int LocalAdsSdk::AddRevenueListener(AdFormat format, RevenueListener listener) {
  const int id = nextListenerId_++;
  revenueListeners_[id] = Listener{format, std::move(listener)};
  return id;
}

void LocalAdsSdk::RemoveRevenueListener(int id) { revenueListeners_.erase(id); }

void LocalAdsSdk::ReportImpression(AdFormat format, const std::string& adUnit, const std::string& placement) {
  AdInfo info{format, adUnit, NETWORK_NAME, placement, 0.0};
  recorder_.Record("revenue", {{"format", engine::EnumToName(format)},
                               {"adUnit", adUnit},
                               {"network", info.networkName},
                               {"placement", placement},
                               {"revenue", info.revenue}});
  // A listener may remove itself (or another) while told.
  const auto listeners = revenueListeners_;
  for (const auto& [id, listener] : listeners) {
    if (listener.format == format && revenueListeners_.count(id) && listener.callback) listener.callback(adUnit, info);
  }
}

void LocalAdsSdk::Reset() {
  settings_ = AdsStandInSettings{};
  presenter_.reset();
  scriptedRewarded_.Clear();
  bannerShown_ = false;
  revenueListeners_.clear();
  recorder_.Clear();
}

}  // namespace flipride
