#pragma once

namespace flipride {

// Gives the boot its consent screen: the prefab "ConsentScreen", put up over
// the splash scene while the consent service has an answer that is not
// Accepted, and taken away once it is answered. Part of ConnectAnalytics.
void ConnectConsentScreen();
void DisconnectConsentScreen();

}  // namespace flipride
