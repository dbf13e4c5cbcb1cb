#pragma once

namespace flipride {

// Plugs the analytics vocabulary, the framework analytics service and the
// user-consent service into the ports below that report or hand on consent
// (gameplay's runs and revives, the economy's events, the boot's consent
// copy). Part of ConnectNeighbours; calling it again changes nothing.
void ConnectAnalytics();
void DisconnectAnalytics();

}  // namespace flipride
