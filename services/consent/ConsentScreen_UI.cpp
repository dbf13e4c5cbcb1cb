/*
 * Settles the two consents once, at start or by a button. Start either reports consent already
 * given or shows the text, connects the buttons and, under autoplay, sets a time at which Update
 * presses one of them. ConsentNow and Decline are the two ways out; answered_ lets just the first
 * of them through, and each ends in its own event. OnDestroy drops the button connections.
 */
#include "services/consent/ConsentScreen_UI.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "engine/localization/Localization.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "gameplay/boot/Autoplay.h"
#include "presentation/ui/SplashScreenFade.h"
#include "services/consent/UserConsentService.h"

namespace ZK::UserConsent {

using flipride::ConsentTypes;

void ConsentScreen_UI::Start() {
  service = Core::GetService<UserConsentService>();
  const bool bothAccepted = service && service->GdprAccepted() == ConsentStatus::Accepted &&
                            service->AgeRestrictedAccepted() == ConsentStatus::Accepted;
  if (bothAccepted) {
    answered_ = true;
    // Raised inside Start, so a listener must be added before the screen starts.
    OnConsentGiven.Raise();
  } else {
    DevLog::Log(UserConsentService::LOG_CATEGORY, "Asking for consent");
    ShowConsentText();
    Bind();
    if (flipride::Autoplay::Enabled()) pressAt_ = engine::Time::time() + autoPressDelay;
  }
  flipride::HideSplashScreenOnSceneLoaded::HideSplashScreen();
}

// The text is a localisation term: a Localize on the label keeps it in the
// current language; a bare label gets the translation once (the term itself
// when the tables lack it, so the gap shows).
void ConsentScreen_UI::ShowConsentText() {
  engine::Text* label = consentTxt.Get();
  if (!label) return;
  // With no service, a default-built UserConsentSettings supplies the term.
  const std::string term = service ? service->GetConsentText(ConsentTypes::GDPR) : UserConsentSettings().GdprText;
  if (auto* localize = label->GetComponent<engine::Localize>()) {
    localize->SetTerm(term);
    return;
  }
  label->SetText(engine::Localization::Translate(term).value_or(term));
}

void ConsentScreen_UI::Bind() {
  if (engine::Button* accept = consentBtn.Get()) consentConnection_ = accept->onClick.Connect([this] { ConsentNow(); });
  if (engine::Button* decline = declineBtn.Get()) declineConnection_ = decline->onClick.Connect([this] { Decline(); });
}

void ConsentScreen_UI::Unbind() {
  // The handlers capture this, so they must be gone before the screen is; an id of -1 means
  // nothing was connected.
  if (engine::Button* accept = consentBtn.Get(); accept && consentConnection_ >= 0)
    accept->onClick.Disconnect(consentConnection_);
  if (engine::Button* decline = declineBtn.Get(); decline && declineConnection_ >= 0)
    decline->onClick.Disconnect(declineConnection_);
  consentConnection_ = declineConnection_ = -1;
}

void ConsentScreen_UI::Update() {
  if (pressAt_ < 0.0f || engine::Time::time() < pressAt_) return;
  // Cleared before the press so that it happens once; a negative time means none is due. For a
  // screen started at 10 s with a delay of 1, the press comes at the first update from 11 s on.
  pressAt_ = -1.0f;
  engine::Button* button = autoplayAccepts || !declineBtn.Get() ? consentBtn.Get() : declineBtn.Get();
  if (button) button->Press();
}

void ConsentScreen_UI::OnDestroy() { Unbind(); }

void ConsentScreen_UI::ConsentNow() {
  if (answered_) return;
  answered_ = true;
  pressAt_ = -1.0f;
  if (service && service->IsInitialized()) {
    // SetConsentStatus raises ConsentChanged when a value changes; with GDPR last, a listener told
    // of it already finds the age answer Accepted.
    service->SetConsentStatus(ConsentTypes::AgeRestricted, ConsentStatus::Accepted);
    service->SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Accepted);
  } else {
    DevLog::LogError(UserConsentService::LOG_CATEGORY, "The consent could not be stored: no consent data");
  }
  DevLog::Log(UserConsentService::LOG_CATEGORY, "Consent given");
  // Raised whether or not the answers could be stored.
  OnConsentGiven.Raise();
}

void ConsentScreen_UI::Decline() {
  if (answered_) return;
  answered_ = true;
  pressAt_ = -1.0f;
  DevLog::Log(UserConsentService::LOG_CATEGORY, "Consent declined: the answers stay as they are");
  OnConsentDeclined.Raise();
}

}  // namespace ZK::UserConsent
