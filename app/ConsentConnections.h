#pragma once

namespace flipride {

// Gives the boot its consent screen: the prefab "ConsentScreen", put up over
// the splash scene on a first start (no answer kept in the save) when the
// start may ask, and taken away once it is answered; the advertising SDK
// then follows the answer. Part of ConnectAnalytics.
void ConnectConsentScreen();
void DisconnectConsentScreen();

// A start may ask for consent: a player is at the window, or autoplay
// answers. Off by default, so that unattended starts boot straight on.
void SetConsentAsked(bool asked);

// The answer the boot copies into both consents: the one kept in the save
// (handed to the advertising SDK too), else the advertising SDK's own.
bool StartConsent();
// A first start that asks, not yet answered: the boot's copy waits for the
// player's answer instead of standing in for it.
bool ConsentAskPending();

}  // namespace flipride
