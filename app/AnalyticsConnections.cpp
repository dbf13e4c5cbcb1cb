/*
 * Adapts the analytics, consent and shop interfaces called by lower layers to the services that do
 * the work. AnalyticsPort and ShopPort are plain forwards, while the events port converts
 * parameters and the consent port holds back writes until a pending question is answered. One
 * function-local static owns the adapters; ConnectAnalytics hands their addresses to Port<T>, and
 * DisconnectAnalytics hands in the same addresses again.
 */
#include "app/AnalyticsConnections.h"

#include "app/ConsentConnections.h"
#include "core/lifecycle/Core.h"
#include "core/util/Port.h"
#include "economy/ports/AnalyticsPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "services/analytics/AnalyticsServiceCreator.h"
#include "services/analytics/ShopAnalyticsHandler.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/consent/UserConsentService.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

// The economy's named events go to the framework analytics service, which
// hands them to the platforms their targets select.
class AnalyticsEventsPort : public IAnalyticsEvents {
 public:
  void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                 std::uint32_t targets) override {
    ZK::Analytics::AnalyticsService* service = AnalyticsServiceCreator::instance();
    // The service is looked up for each event, and without one the event is dropped, not queued.
    if (!service) return;
    ZK::Analytics::EventParameters converted;
    for (const AnalyticsParameter& p : parameters) {
      std::visit(
          [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Strings pass through as they are and every other alternative is cast to a 64-bit
            // integer, so a bool true arrives as 1. A new alternative in the variant must be
            // castable that way or this stops compiling.
            if constexpr (std::is_same_v<T, std::string>) {
              converted.emplace_back(p.name, value);
            } else {
              converted.emplace_back(p.name, static_cast<std::int64_t>(value));
            }
          },
          p.value);
    }
    // The target bits are cast unchanged, so they must carry the same values as Platform.
    service->SendEvent(name, &converted, static_cast<ZK::Analytics::Platform>(targets));
  }
};

// One object stands behind three interfaces, which is why ConnectAnalytics installs the same
// address three times.
class AnalyticsPort : public IGameplayAnalytics, public IReviveAnalytics, public IAnalyticsSession {
 public:
  void SendRewardedVideoOffered(RewardedVideoType type, const std::string& id) override {
    // The cast goes by number, so both enums must give each video type the same value.
    TrovikAnalytics::SendRewardedVideoOffered(static_cast<TrovikAnalytics::RewardedVideoType>(type), id);
  }
  void SendReviveHighScoreOffered() override { TrovikAnalytics::SendReviveHighScoreOffered(); }
  void SendReviveChallengeOffered(const std::string& name) override {
    TrovikAnalytics::SendReviveChallengeOffered(name);
  }
  void SendReviveBonusOffered() override { TrovikAnalytics::SendReviveBonusOffered(); }
  void SendNoReviveIncentiveOffered() override { TrovikAnalytics::SendNoReviveIncentiveOffered(); }
  void SendReviveHighScoreUsed() override { TrovikAnalytics::SendReviveHighScoreUsed(); }
  void SendReviveChallengeUsed(const std::string& name) override { TrovikAnalytics::SendReviveChallengeUsed(name); }
  void SendReviveBonusUsed() override { TrovikAnalytics::SendReviveBonusUsed(); }
  void SendNoReviveIncentiveUsed() override { TrovikAnalytics::SendNoReviveIncentiveUsed(); }
  std::int32_t SessionID() const override { return TrovikAnalytics::SessionID(); }

  void SendItemUsed() override { TrovikAnalytics::SendItemUsed(); }
  void SendEndlessModeDeath(const BaseMode& mode, const RunState& runState) override {
    TrovikAnalytics::SendEndlessModeDeath(mode, runState);
  }
  void SendEndlessModeStart(const BaseMode& mode) override { TrovikAnalytics::SendEndlessModeStart(mode); }
  void SendEndlessModeFinish(const BaseMode& mode, const RunState& runState) override {
    TrovikAnalytics::SendEndlessModeFinish(mode, runState);
  }
};

// The boot's copy of the kept or the advertising SDK's answer into the
// consent service of the running core.
class ConsentPort : public IUserConsent {
 public:
  // More than a getter: StartConsent also decides whether this start asks the player and may pass
  // a kept answer to the advertising SDK. SetConsentStatus depends on that decision, so it must be
  // called after this.
  bool PublisherConsent() const override { return StartConsent(); }
  void SetConsentStatus(ConsentTypes type, bool accepted) override {
    // Writing the SDK's answer here would look like the player's own: two accepted values would
    // make the consent screen refuse to open, and a denied one would count as kept on the next
    // start.
    if (ConsentAskPending()) return;
    auto* consent = ZK::Core::GetService<ZK::UserConsent::UserConsentService>();
    if (!consent) return;
    consent->SetConsentStatus(
        type, accepted ? ZK::UserConsent::ConsentStatus::Accepted : ZK::UserConsent::ConsentStatus::Denied);
  }
};

class ShopPort : public IShopAnalytics {
 public:
  void SendEvents() override { ShopAnalyticsHandler::SendEvents(); }
};

struct AnalyticsPorts {
  AnalyticsPort analytics;
  AnalyticsEventsPort events;
  ConsentPort consent;
  ShopPort shop;
};

// Built on first use and alive until the process exits, so the installed pointers stay valid
// whenever a port is called.
AnalyticsPorts& Ports() {
  static AnalyticsPorts ports;
  return ports;
}

}  // namespace

void ConnectAnalytics() {
  AnalyticsPorts& p = Ports();
  Port<IGameplayAnalytics>::Install(&p.analytics);
  Port<IAnalyticsEvents>::Install(&p.events);
  Port<IReviveAnalytics>::Install(&p.analytics);
  Port<IAnalyticsSession>::Install(&p.analytics);
  Port<IUserConsent>::Install(&p.consent);
  Port<IShopAnalytics>::Install(&p.shop);
  ConnectConsentScreen();
}

void DisconnectAnalytics() {
  AnalyticsPorts& p = Ports();
  Port<IGameplayAnalytics>::Uninstall(&p.analytics);
  Port<IAnalyticsEvents>::Uninstall(&p.events);
  Port<IReviveAnalytics>::Uninstall(&p.analytics);
  Port<IAnalyticsSession>::Uninstall(&p.analytics);
  Port<IUserConsent>::Uninstall(&p.consent);
  Port<IShopAnalytics>::Uninstall(&p.shop);
  DisconnectConsentScreen();
}

}  // namespace flipride
