#include "app/GameEventConnections.h"

#include <string>
#include <vector>

#include "core/time/TimeSpan.h"
#include "core/util/Port.h"
#include "engine/object/Ref.h"
#include "progression/events/GameEventPorts.h"
#include "services/analytics/TrovikAnalytics.h"
#include "shop/utilities/Ticker.h"

namespace flipride {

namespace {

// Design events go out as their parts joined by ":".
class GameEventAnalyticsPort : public IGameEventAnalytics {
 public:
  void SendDesignEvent(const std::vector<std::string>& parts) override {
    std::string id;
    for (const std::string& part : parts) id += (id.empty() ? "" : ":") + part;
    TrovikAnalytics::SendDesignEvent(id);
  }
};

class GameEventTickerPort : public IGameEventTicker {
 public:
  void AddTick(const ZK::Callback<>& listener) override { Ticker()->AddTick(listener); }
  void RemoveTick(const ZK::Callback<>& listener) override { Ticker()->RemoveTick(listener); }

 private:
  static ZK::Shop::Utilities::Ticker* Ticker() {
    return ZK::Shop::Utilities::Ticker::Get(ZK::TimeSpan::FromSeconds(1));
  }
};

struct GameEventPorts {
  GameEventAnalyticsPort analytics;
  GameEventTickerPort ticker;
};

GameEventPorts& Ports() {
  static GameEventPorts ports;
  return ports;
}

}  // namespace

void ConnectGameEvents() {
  GameEventPorts& p = Ports();
  Port<IGameEventAnalytics>::Install(&p.analytics);
  Port<IGameEventTicker>::Install(&p.ticker);
}

void DisconnectGameEvents() {
  GameEventPorts& p = Ports();
  Port<IGameEventAnalytics>::Uninstall(&p.analytics);
  Port<IGameEventTicker>::Uninstall(&p.ticker);
}

}  // namespace flipride
