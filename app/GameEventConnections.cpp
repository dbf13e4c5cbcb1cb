/*
 * Connects the game events' analytics port to the TrovikAnalytics facade. The adapter lives in a
 * function-local static, so it outlasts the connection and disconnecting passes the same address
 * as connecting.
 */
#include "app/GameEventConnections.h"

#include <string>
#include <vector>

#include "core/util/Port.h"
#include "progression/events/GameEventPorts.h"
#include "services/analytics/TrovikAnalytics.h"

namespace flipride {

namespace {

// Design events go out as their parts joined by ":".
class GameEventAnalyticsPort : public IGameEventAnalytics {
 public:
  void SendDesignEvent(const std::vector<std::string>& parts) override {
    std::string id;
    // The parts "event", "start" and "3" become "event:start:3"; an empty list sends an empty id.
    for (const std::string& part : parts) id += (id.empty() ? "" : ":") + part;
    TrovikAnalytics::SendDesignEvent(id);
  }
};

struct GameEventPorts {
  GameEventAnalyticsPort analytics;
};

GameEventPorts& Ports() {
  static GameEventPorts ports;
  return ports;
}

}  // namespace

void ConnectGameEvents() {
  GameEventPorts& p = Ports();
  Port<IGameEventAnalytics>::Install(&p.analytics);
}

void DisconnectGameEvents() {
  GameEventPorts& p = Ports();
  Port<IGameEventAnalytics>::Uninstall(&p.analytics);
}

}  // namespace flipride
