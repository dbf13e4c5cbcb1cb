#pragma once

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ZK::UserConsent {

class UserConsentService;

// Asks the player for the GDPR and age-restriction consents. When it starts
// with both already Accepted it raises OnConsentGiven at once and asks
// nothing; otherwise it shows the GDPR consent text in consentTxt and waits
// for a button. consentBtn accepts both (age restriction first, then GDPR,
// then OnConsentGiven). declineBtn, when there is one, goes on with the
// answers as they stand and raises OnConsentDeclined: play never depends on
// saying yes. Either way a splash logo still up is hidden.
//
// Under autoplay the screen answers itself after autoPressDelay seconds:
// consentBtn when autoplayAccepts is set (or there is no decline button),
// else declineBtn.
class ConsentScreen_UI : public engine::Component {
 public:
  engine::Ref<engine::Text> consentTxt;
  engine::Ref<engine::Button> consentBtn;
  engine::Ref<engine::Button> declineBtn;
  float autoPressDelay = 1.0f;
  // The unattended player's answer (set by whoever puts the screen up).
  bool autoplayAccepts = false;
  ZK::EventAction OnConsentGiven;
  ZK::EventAction OnConsentDeclined;
  // The running core's consent service, taken when the screen starts.
  UserConsentService* service = nullptr;

  template <class V>
  void Fields(V& v) {
    v("consentTxt", consentTxt);
    v("consentBtn", consentBtn);
    v("declineBtn", declineBtn);
    v("autoPressDelay", autoPressDelay, engine::FieldFlags::NonNegative);
  }

  void RemapReferences(const engine::CloneContext& context) override {
    consentTxt = context.Remap(consentTxt);
    consentBtn = context.Remap(consentBtn);
    declineBtn = context.Remap(declineBtn);
  }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Bound to consentBtn.
  void ConsentNow();
  // Bound to declineBtn.
  void Decline();
  // A button was pressed, or nothing was left to ask.
  bool IsAnswered() const { return answered_; }

 private:
  void ShowConsentText();
  void Bind();
  void Unbind();

  bool answered_ = false;
  int consentConnection_ = -1;
  int declineConnection_ = -1;
  float pressAt_ = -1.0f;
};

}  // namespace ZK::UserConsent
