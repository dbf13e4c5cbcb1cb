#include "app/ConsentConnections.h"

#include <iostream>
#include <string>

#include "core/events/Callback.h"
#include "core/lifecycle/Core.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/Log.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "services/consent/ConsentScreen_UI.h"
#include "services/consent/UserConsentService.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

using ZK::UserConsent::ConsentScreen_UI;
using ZK::UserConsent::ConsentStatus;
using ZK::UserConsent::UserConsentService;

constexpr const char* kConsentScreen = "ConsentScreen";

bool BothAccepted(const UserConsentService& consent) {
  return consent.GdprAccepted() == ConsentStatus::Accepted &&
         consent.AgeRestrictedAccepted() == ConsentStatus::Accepted;
}

// Unattended sessions and their checks see on standard output that the
// screen held the start and how it was answered.
void Report(const std::string& line) { std::cout << "[consent] " << line << std::endl; }

// Whether a start may ask (a player at the window, or autoplay to answer),
// and whether this start found no answer kept in the save: only then is the
// player asked, once.
struct Asking {
  bool enabled = false;
  bool firstStart = false;
};

Asking& AskingState() {
  static Asking asking;
  return asking;
}

bool SdkConsent() { return PlatformServices::Current().ads().GdprConsent(); }

class ConsentScreenPort : public IConsentScreen {
 public:
  bool Open() override {
    const UserConsentService* consent = ZK::Core::GetService<UserConsentService>();
    if (!consent || !AskingState().firstStart || BothAccepted(*consent)) return false;
    auto* prefab = engine::AssetDatabase::Main().Find<engine::Prefab>(kConsentScreen);
    engine::GameObject* root = prefab != nullptr ? prefab->root() : nullptr;
    if (root == nullptr || root->GetComponent<ConsentScreen_UI>() == nullptr) {
      // Without the screen the game still starts, with the answers as they are.
      engine::Debug::LogError(std::string("No consent screen (a prefab ") + kConsentScreen +
                              " with a ConsentScreen_UI on its root)");
      return false;
    }
    answered_ = false;
    shown_ = engine::Instantiate(*root);
    ConsentScreen_UI* screen = shown_->GetComponent<ConsentScreen_UI>();
    screen->autoplayAccepts = SdkConsent();
    screen->OnConsentGiven.AddListener(ZK::Callback<>::Bind(this, [this] { Close("given"); }));
    screen->OnConsentDeclined.AddListener(ZK::Callback<>::Bind(this, [this] { Close("declined"); }));
    Report("screen shown");
    return true;
  }
  bool IsAnswered() const override { return answered_; }

  void Close(const char* answer) {
    Report(std::string("answered: ") + answer);
    answered_ = true;
    AskingState().firstStart = false;
    if (UserConsentService* consent = ZK::Core::GetService<UserConsentService>(); consent && consent->IsInitialized()) {
      // A no is kept as one, so that the next start does not ask again.
      if (std::string(answer) == "declined") {
        consent->SetConsentStatus(ConsentTypes::AgeRestricted, ConsentStatus::Denied);
        consent->SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Denied);
      }
      // The advertising SDK follows the player's answer from now on.
      PlatformServices::Current().ads().SetGdprConsent(consent->GdprAccepted() == ConsentStatus::Accepted);
    }
    if (engine::GameObject* shown = shown_.Get()) engine::Object::Destroy(shown);
    shown_ = nullptr;
  }

 private:
  bool answered_ = true;
  engine::Ref<engine::GameObject> shown_;
};

ConsentScreenPort& ScreenPort() {
  static ConsentScreenPort port;
  return port;
}

}  // namespace

void ConnectConsentScreen() { Port<IConsentScreen>::Install(&ScreenPort()); }

void SetConsentAsked(bool asked) { AskingState().enabled = asked; }

bool StartConsent() {
  const UserConsentService* consent = ZK::Core::GetService<UserConsentService>();
  const ConsentStatus kept = consent ? consent->GdprAccepted() : ConsentStatus::Undefined;
  Asking& asking = AskingState();
  asking.firstStart = asking.enabled && kept == ConsentStatus::Undefined;
  if (kept == ConsentStatus::Undefined) return SdkConsent();
  PlatformServices::Current().ads().SetGdprConsent(kept == ConsentStatus::Accepted);
  return kept == ConsentStatus::Accepted;
}

bool ConsentAskPending() { return AskingState().firstStart; }

void DisconnectConsentScreen() { Port<IConsentScreen>::Uninstall(&ScreenPort()); }

}  // namespace flipride
