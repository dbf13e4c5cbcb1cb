/*
 * Follows the start through two engine callbacks: a log sink keeps the first exception message,
 * and a render hook looks at the first scene, then the core, then that message. The first verdict
 * sets done_, after which both callbacks do nothing.
 */
#include "app/StartupWatch.h"

#include <iostream>

#include "core/lifecycle/Core.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/AsyncOperation.h"

namespace flipride {

StartupWatch::StartupWatch(std::shared_ptr<engine::AsyncOperation> firstScene) : firstScene_(std::move(firstScene)) {
  sink_ = engine::Debug::AddSink([this](const engine::LogEntry& e) {
    if (!done_ && e.type == engine::LogType::Exception && exception_.empty()) exception_ = e.message;
  });
  hook_ = engine::Engine::AddHook(engine::EngineHook::Render, [this] { Check(); });
}

// Both callbacks capture this, so they must be gone before the object is.
StartupWatch::~StartupWatch() {
  engine::Debug::RemoveSink(sink_);
  engine::Engine::RemoveHook(hook_);
}

void StartupWatch::Check() {
  if (done_) return;
  if (firstScene_ && firstScene_->failed()) {
    Fail("game: the first scene could not be loaded: " + firstScene_->error());
    return;
  }
  // Tested before the exception, so one logged on the way to an initialised core does not end the
  // game.
  const ZK::Core* core = ZK::Core::Instance();
  if (core != nullptr && core->IsInitialized()) {
    done_ = true;
    return;
  }
  if (!exception_.empty()) Fail("game: start-up failed: " + exception_);
}

void StartupWatch::Fail(const std::string& line) {
  done_ = true;
  std::cerr << line << "\n";
  engine::Application::Quit(2);
}

}  // namespace flipride
