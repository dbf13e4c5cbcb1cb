/*
 * Links the options asset to the controller and passes its data on to the listener assets.
 * Initialize collects the listeners and waits for the core; once that is up, the controller is
 * looked up and Parse and RequestFailed are subscribed to it. settingsController holds the link
 * without owning it, so each side must tell the other when it goes away.
 */
#include "core/remote/BaseRemoteSettingsOptions.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/TypeNames.h"
#include "core/log/DevLog.h"
#include "core/remote/BaseRemoteSettingsController.h"
#include "core/remote/IRemoteConfigListener.h"
#include "core/remote/RemoteSettingsCore.h"
#include "engine/platform/Log.h"

namespace ZK::RemoteSettings {

BaseRemoteSettingsOptions::~BaseRemoteSettingsOptions() {
  if (waitingForCore_) Core::OnInitialized.RemoveListener({this, &BaseRemoteSettingsOptions::OnCoreInitialized});
  if (settingsController != nullptr) {
    settingsController->Unsubscribe({this, &BaseRemoteSettingsOptions::Parse},
                                    {this, &BaseRemoteSettingsOptions::RequestFailed});
  }
}

void BaseRemoteSettingsOptions::Initialize() {
  remoteConfigListeners.clear();
  // Empty references and assets that are no listeners are skipped, since the cast gives null for
  // both.
  for (const engine::Ref<engine::Asset>& entry : remoteConfigAssets) {
    if (auto* listener = dynamic_cast<IRemoteConfigListener*>(entry.Get())) {
      remoteConfigListeners.push_back(listener);
    }
  }
  // Set before AddListener, so that a call made from inside it would leave the flag false.
  waitingForCore_ = true;
  Core::OnInitialized.AddListener({this, &BaseRemoteSettingsOptions::OnCoreInitialized});
}

void BaseRemoteSettingsOptions::OnCoreInitialized() {
  waitingForCore_ = false;
  DevLog::Log(LOG_CATEGORY, "Initialized, wait for RemoteSettings");
  remoteSettingsCore = Core::GetService<RemoteSettingsCore<>>();
  if (remoteSettingsCore == nullptr) return;
  BaseRemoteSettingsController* controller = remoteSettingsCore->BaseRemoteSettings();
  if (controller == nullptr) {
    DevLog::LogError(this, LOG_CATEGORY, "{0} has no remote settings controller.",
                     ShortTypeName(typeid(*remoteSettingsCore)));
    return;
  }
  SubscribeTo(*controller);
}

void BaseRemoteSettingsOptions::SubscribeTo(BaseRemoteSettingsController& controller) {
  // Resubscribing to the same controller skips this step, as its restart has already emptied the
  // callback lists.
  if (settingsController != nullptr && settingsController != &controller) {
    settingsController->Unsubscribe({this, &BaseRemoteSettingsOptions::Parse},
                                    {this, &BaseRemoteSettingsOptions::RequestFailed});
  }
  // Stored before subscribing: Subscribe calls Parse at once when data is present, and Parse
  // returns early without a controller.
  settingsController = &controller;
  controller.Subscribe({this, &BaseRemoteSettingsOptions::Parse}, {this, &BaseRemoteSettingsOptions::RequestFailed});
}

void BaseRemoteSettingsOptions::OnControllerRestarted(BaseRemoteSettingsController& controller) {
  if (settingsController == &controller) SubscribeTo(controller);
}

void BaseRemoteSettingsOptions::ForgetController(const BaseRemoteSettingsController* controller) {
  if (settingsController == controller) settingsController = nullptr;
}

void BaseRemoteSettingsOptions::Parse() {
  BaseRemoteSettingsController* controller = settingsController;
  if (controller == nullptr) return;
  DevLog::Log(LOG_CATEGORY,
              std::string("Parse Remote Settings, HasData:") + (controller->HasData() ? "True" : "False"));
  if (!remoteConfigListeners.empty()) {
    DevLog::Log(LOG_CATEGORY, "Informing Listeners, counting: " + std::to_string(remoteConfigListeners.size()));
    // Each listener has its own try, so one that throws a std::exception is logged and the rest
    // are still told.
    for (IRemoteConfigListener* listener : remoteConfigListeners) {
      try {
        listener->OnSettingsAvailable(*controller);
      } catch (const std::exception& e) {
        DevLog::LogError(this, LOG_CATEGORY, engine::ExceptionText(e));
      }
    }
  }
  OnRemoteData.Raise();
}

void BaseRemoteSettingsOptions::RequestFailed(FailureReason reason) {
  DevLog::LogWarning(LOG_CATEGORY,
                     "RemoteSettings could not load new data: " + std::string(engine::EnumToName(reason)));
  // When the controller still reports data despite the failure, the listeners are informed just as
  // after a success.
  if (settingsController != nullptr && settingsController->HasData()) Parse();
}

}  // namespace ZK::RemoteSettings
