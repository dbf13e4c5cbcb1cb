#pragma once

namespace flipride {

// Plugs the stand-ins of the subsystems above gameplay into the ports that
// gameplay and the economy call through: music, rewards and the wallet,
// unlock rewards, analytics (gameplay's and the economy's events),
// interstitials and banners, consent, the shop's bookkeeping and the bonus
// ride's letter gate, the card service's connections (CardConnections) and
// the analytics and consent services' (AnalyticsConnections).
// The currency, card and ad services are core services. Lives with the
// executables because only they link every subsystem (presentation and
// economy build without gameplay). Calling it again changes nothing.
void ConnectNeighbours();
// Removes every port this installed (tests).
void DisconnectNeighbours();

}  // namespace flipride
