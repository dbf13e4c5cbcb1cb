#pragma once

namespace flipride {

class CurrencyService;
class UserConsentService;

// Plugs the stand-ins of the subsystems above gameplay into the ports that
// gameplay calls through: music, rewards and the wallet, unlock rewards,
// analytics, interstitials and banners, consent and the shop's bookkeeping. Lives with
// the executables because only they link every subsystem (presentation and
// economy build without gameplay). Calling it again changes nothing.
void ConnectNeighbours();
// Removes every port this installed (tests).
void DisconnectNeighbours();

// The service objects the connection made; valid after ConnectNeighbours.
CurrencyService& ConnectedCurrencyService();
UserConsentService& ConnectedConsentService();

}  // namespace flipride
