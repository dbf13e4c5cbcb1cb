/*
 * Takes the framework's root through its life, from start to shutdown, and answers service and
 * time lookups for the running core. Initialize() publishes the instance, builds the services,
 * loads the save and then runs listeners and subscribers. The value of state_ decides whether a
 * start, a save or a shutdown is accepted. Pausing and quitting both go through Save(), and
 * Shutdown() withdraws the instance, after which a new start is possible.
 */
#include "core/lifecycle/Core.h"

#include <algorithm>
#include <exception>

#include "core/collections/CollectionsResource.h"
#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "core/time/ITrustedTime.h"
#include "core/time/TrustedTimeSource.h"
#include "core/util/ArgumentException.h"
#include "engine/platform/Application.h"

namespace ZK {

void Core::InitializedEvent::AddListener(const Callback<>& callback) {
  if (!callback) return;
  Core* running = Core::Instance();
  if (running && running->IsInitialized()) {
    callback();
    return;
  }
  pending_.push_back(callback);
}

void Core::InitializedEvent::RemoveListener(const Callback<>& callback) {
  // Searches from the back, so the latest of equal entries goes: removing A from A, B, A leaves A,
  // B. The base() of a reverse iterator lies one element further on, hence the std::next.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (*it == callback) {
      pending_.erase(std::next(it).base());
      return;
    }
  }
}

Core::~Core() {
  if (instance_.Get() == this) instance_ = nullptr;
  // Withdraws the clock only if the facade still holds this core's; one set by someone else since
  // then stays.
  if (hasTrustedTime_ && TrustedTimeSource::Get() == trustedTime_) TrustedTimeSource::Set(nullptr);
}

Core* Core::Instance() { return instance_.Get(); }

void Core::Initialize() {
  if (Core* running = Instance(); running && running != this) {
    DevLog::LogError(this, CATEGORY, "A different Core already exists! This is crazy!");
    return;
  }
  if (!CanInitialize()) {
    DevLog::LogWarning(this, CATEGORY, "Core has already been initialized! Ignoring additional call to Initialize.");
    return;
  }
  state_ = InitializationState::Initializing;
  // Published before the services start, because a service with state finds the save manager
  // through Instance() in its own Initialize().
  instance_ = this;
  save.Initialize();

  if (CollectionsResource* resource = collections.Get()) {
    resource->Initialize();
  } else {
    DevLog::Log(this, CATEGORY, "Core Collections has nothing to Initialize.");
  }

  // The previous start's locator goes first, so that lookups made while the
  // new services are created see none; service objects it owns go with it
  // and must not stay registered as save handlers.
  if (std::unique_ptr<ServiceLocator> previous = std::move(services)) {
    for (const auto& service : previous->services()) {
      auto* handler = dynamic_cast<SaveSystem::ISaveDataHandler*>(service.get());
      // A service that is itself an asset is not owned by the locator and outlives it, so its
      // registration is left alone.
      if (handler && !dynamic_cast<engine::Asset*>(service.get())) save.UnregisterSaveGameHandler(*handler);
    }
  }
  auto locator = std::make_unique<ServiceLocator>(serviceCreators);
  services = std::move(locator);
  services->Initialize();

  ApplyStackTraces();

  // Comes after the services' Initialize(), where handlers register, so that they are known when
  // the data is handed out.
  save.CreateOrLoadSaveData(true);

  for (std::size_t i = 0; i < onInitialize.size(); ++i) {
    CoreInitialization::CoreInitializedEventListener* listener = onInitialize[i].Get();
    if (!listener) {
      DevLog::LogError(this, CATEGORY, "Initialize listener slot {0} is empty; skipped", i);
      continue;
    }
    listener->OnInitialize(*this);
  }
  RunInitializedSubscribers();
  // Set last: until here Save() does nothing and new subscribers join the pending list instead of
  // being called at once.
  state_ = InitializationState::Initialized;
}

void Core::RunInitializedSubscribers() {
  // Drained until empty: a subscriber may subscribe another, which is still
  // pending because the core is not Initialized yet. A throwing subscriber
  // ends the start and leaves the later ones pending.
  auto& pending = OnInitialized.pending_;
  while (!pending.empty()) {
    // Copied and erased before the call, since the callback may add to the list and move its
    // storage. With A and B pending, a C subscribed by A runs after B.
    const Callback<> callback = pending.front();
    pending.erase(pending.begin());
    callback();
  }
}

void Core::ApplyStackTraces() const {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      androidStackTraceVerbosity.Apply();
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      iosStackTraceVerbosity.Apply();
      break;
    default:
      editorStackTraceVerbosity.Apply();
      break;
  }
}

IMarmoService* Core::FindService(const ServiceType* serviceType) {
  // Checked before the core lookup, so a null type throws even when no core runs.
  if (!serviceType) throw ArgumentNullException("serviceType");
  Core* running = Instance();
  if (!running) {
    DevLog::LogError(CATEGORY, "Core instance could not be found!");
    return nullptr;
  }
  if (!running->services) {
    DevLog::LogError(running, CATEGORY, "Core has not been initialized!");
    return nullptr;
  }
  IMarmoService* found = running->services->GetService(*serviceType);
  if (!found) DevLog::LogError(running, CATEGORY, "Service of type {0} could not be found!", serviceType->name);
  return found;
}

void Core::AddService(std::shared_ptr<IMarmoService> service) {
  if (!services) services = std::make_unique<ServiceLocator>();
  services->AddService(std::move(service));
}

void Core::SetTrustedTime(NetworkTime::ITrustedTime* clock) {
  // Takes the old clock out of the facade first, so passing null leaves no stale pointer to it
  // there.
  if (hasTrustedTime_ && TrustedTimeSource::Get() == trustedTime_) TrustedTimeSource::Set(nullptr);
  trustedTime_ = clock;
  hasTrustedTime_ = clock != nullptr;
  if (clock) TrustedTimeSource::Set(clock);
}

bool Core::TimeConfidenceHigh() const { return hasTrustedTime_ && trustedTime_->ConfidenceIsHigh(); }

DateTime Core::CurrentTimeUtc() const { return hasTrustedTime_ ? trustedTime_->UtcNow() : DeviceClock::UtcNow(); }

void Core::OnUpdate() {
  if (services) services->UpdateServices();
  save.HandleAutoSave();
}

void Core::OnPause(bool paused) {
  DevLog::Log(this, CATEGORY, "OnApplicationPause: {0}", paused);
  if (paused) Save();
}

void Core::Save() {
  // Also refuses during a start, a restart and a shutdown, when service state may be absent or
  // half replaced.
  if (state_ != InitializationState::Initialized) return;
  try {
    save.SaveGame();
  } catch (const std::exception& e) {
    DevLog::LogException(this, CATEGORY, e);
  }
}

void Core::OnQuit() {
  DevLog::Log(this, CATEGORY, "OnApplicationQuit");
  // Must precede Shutdown(), which changes the state so that Save() would return early, and
  // disables the services, dropping their saved state.
  Save();
  Shutdown();
}

void Core::Shutdown() {
  // Once is enough: the services are disabled and the store is gone.
  if (state_ == InitializationState::ShuttingDown || state_ == InitializationState::ShutDown) return;
  DevLog::Log(this, CATEGORY, "Shutdown");
  state_ = InitializationState::ShuttingDown;
  if (services) services->DisableServices();
  save.OnShutdown();
  // Raised while Instance() still returns this core, so listeners can reach it; the services are
  // already disabled by then.
  OnShutdown.Raise();
  if (instance_.Get() == this) instance_ = nullptr;
  state_ = InitializationState::ShutDown;
}

void Core::Restart() {
  Core* core = Instance();
  if (!core) {
    DevLog::LogError(CATEGORY, "Core instance could not be found!");
    return;
  }
  DevLog::Log(core, CATEGORY, "Core Restarting");
  // Keeps the save manager from saving while services restart and their data is being replaced.
  core->save.EnableSaveGame = false;
  core->state_ = InitializationState::Restarting;
  // However the reload ends, the core saves again afterwards.
  struct Resume {
    Core& core;
    // Runs on the normal end, on the early return after a logged failure, and on an exception the
    // handler below does not catch.
    ~Resume() {
      core.save.EnableSaveGame = true;
      core.state_ = InitializationState::Initialized;
    }
  } resume{*core};
  try {
    if (core->services) core->services->RestartServices();
    core->save.Reload();
  } catch (const std::exception& e) {
    DevLog::LogException(core, CATEGORY, e);
    return;
  }
  DevLog::Log(core, CATEGORY, "Core Restart complete");
}

void Core::ClearSaveAndQuit() { DevLog::Log(this, CATEGORY, "Clear Save and Quit"); }

}  // namespace ZK
