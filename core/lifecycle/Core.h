#pragma once

#include <memory>
#include <vector>

#include "core/events/Callback.h"
#include "core/events/EventAction.h"
#include "core/lifecycle/CoreInitializedEventListener.h"
#include "core/lifecycle/InitializationState.h"
#include "core/lifecycle/ServiceCreator.h"
#include "core/lifecycle/ServiceLocator.h"
#include "core/lifecycle/ServiceType.h"
#include "core/lifecycle/StackTraceVerbosity.h"
#include "core/save/SaveGameManager.h"
#include "core/time/DateTime.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace ZK::NetworkTime {
class ITrustedTime;
}

namespace ZK {

class CollectionsResource;

// The framework's root, one configuration asset: the service creators, the
// asset collections, the initialised-listeners, the stack-trace settings and
// the save manager. Started by CoreBehaviour; from then on the lookup point
// of services and of trusted time. Main thread only.
//
// Start order: collections; every creator's service, in list order; every
// service's Initialize(), in the same order; stack traces; the save loaded
// and handed to every registered handler; the listener assets in order; the
// pending OnInitialized subscribers; Initialized.
class Core : public engine::Asset {
 public:
  static constexpr const char* CATEGORY = "Core";

  // ---- configured ----
  std::vector<engine::Ref<ServiceCreator>> serviceCreators;
  engine::Ref<CollectionsResource> collections;
  std::vector<engine::Ref<CoreInitialization::CoreInitializedEventListener>> onInitialize;
  StackTraceVerbosity editorStackTraceVerbosity;
  StackTraceVerbosity androidStackTraceVerbosity;
  StackTraceVerbosity iosStackTraceVerbosity;
  SaveSystem::SaveGameManager save;

  // ---- run time ----
  // Made at start; absent before the first start.
  std::unique_ptr<ServiceLocator> services;

  template <class V>
  void Fields(V& v) {
    v("serviceCreators", serviceCreators);
    v("collections", collections);
    v("onInitialize", onInitialize);
    v("editorStackTraceVerbosity", editorStackTraceVerbosity);
    v("androidStackTraceVerbosity", androidStackTraceVerbosity);
    v("iosStackTraceVerbosity", iosStackTraceVerbosity);
    v("save", save);
  }

  // Subscribers called once the core is Initialized. Adding to a running,
  // Initialized core calls the callback at once without keeping it;
  // otherwise it waits in the pending list, which a start drains (subscribers
  // added meanwhile are called too).
  class InitializedEvent {
   public:
    void AddListener(const Callback<>& callback);
    void RemoveListener(const Callback<>& callback);
    std::size_t PendingCount() const { return pending_.size(); }
    // Forgets every pending subscriber (a start that failed, tests).
    void Clear() { pending_.clear(); }

   private:
    friend class Core;
    std::vector<Callback<>> pending_;
  };
  static inline InitializedEvent OnInitialized;

  // Raised by Shutdown().
  EventAction OnShutdown;

  Core() = default;
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core() override;

  // The running core; null before start and after shutdown.
  static Core* Instance();

  void Initialize();
  InitializationState State() const { return state_; }
  bool IsInitialized() const { return state_ == InitializationState::Initialized; }
  bool CanInitialize() const {
    return state_ == InitializationState::NotInitialized || state_ == InitializationState::ShutDown;
  }

  // The first running service, in creation order, that is a T; null (with an
  // error line) when there is none or no core runs.
  template <class T>
  static T* GetService() {
    return GetService<T>(&ServiceType::Of<T>());
  }
  // The same lookup by an explicit type, the result cast to T. A null type is
  // an ArgumentNullException naming "serviceType".
  template <class T>
  static T* GetService(const ServiceType* serviceType) {
    return dynamic_cast<T*>(FindService(serviceType));
  }
  static IMarmoService* FindService(const ServiceType* serviceType);
  void AddService(std::shared_ptr<IMarmoService> service);

  NetworkTime::ITrustedTime* TrustedTime() const { return trustedTime_; }
  bool HasTrustedTime() const { return hasTrustedTime_; }
  // Also hands the clock to the time facade of game logic.
  void SetTrustedTime(NetworkTime::ITrustedTime* clock);
  bool TimeConfidenceHigh() const;
  // Trusted time when a clock is set, else the device's UTC time.
  DateTime CurrentTimeUtc() const;

  // Once per frame: per-frame services, then the autosave check. Allocates
  // nothing while no save is due.
  void OnUpdate();
  void OnPause(bool paused);
  // Only while Initialized; a failure is logged, never thrown.
  void Save();
  void OnQuit();
  // Does nothing when the core is shutting down or shut down already.
  void Shutdown();
  // Reloads every handler's data from the store without leaving the
  // application (developer tools). Saving is switched on again however the
  // reload ends; a failure is logged.
  static void Restart();
  void ClearSaveAndQuit();

 private:
  void ApplyStackTraces() const;
  void RunInitializedSubscribers();

  static inline engine::Ref<Core> instance_;
  InitializationState state_ = InitializationState::NotInitialized;
  NetworkTime::ITrustedTime* trustedTime_ = nullptr;
  bool hasTrustedTime_ = false;
};

}  // namespace ZK
