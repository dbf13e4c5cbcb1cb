#pragma once

// Fixture pieces of the boot and scene-flow tests: a trusted clock that is
// valid at will, a core object whose clock is that one, a transition screen
// that fades over a given number of frames, interstitials that answer as
// told, and three scenes made in code.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/time/DeviceClock.h"
#include "core/time/ITrustedTime.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/routine/RoutineHost.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/boot/GameCoreBehaviour.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/boot/ScreensPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"

namespace boottest {

using runtest::Journal;

class FakeClock : public ZK::NetworkTime::ITrustedTime {
 public:
  bool confident = false;
  void Initialize() override {}
  ZK::DateTime UtcNow() const override { return ZK::DeviceClock::UtcNow(); }
  bool ConfidenceIsHigh() const override { return confident; }
  ZK::EventAction& OnTimeUpdated() override { return updated_; }
  ZK::EventAction& OnTimeRequestFailed() override { return failed_; }
  void RequestTime() override {}

 private:
  ZK::EventAction updated_;
  ZK::EventAction failed_;
};

inline FakeClock& Clock() {
  static FakeClock clock;
  return clock;
}

// The game's core object with the fake clock.
class TestCoreBehaviour : public flipride::GameCoreBehaviour {
 protected:
  ZK::NetworkTime::ITrustedTime* GetTrustedTime() override { return &Clock(); }
};

// Covers and uncovers over `frames` frames; a newer fade cancels the one
// running, whose callback then never comes.
class FakeTransition : public engine::Component, public flipride::ITransitionScreen {
 public:
  Journal* journal = nullptr;
  int frames = 2;
  bool fading = false;
  bool covered = false;

  void FadeIn(const flipride::TransitionSettings& s, std::function<void()> done) override {
    Note("FadeIn logo=" + std::to_string(s.showLogo) + " nav=" + std::to_string(s.showWorldNav) +
         " world=" + std::to_string(s.targetWorld));
    StartRoutine(Fade(++id_, true, std::move(done)));
  }
  void FadeOut(std::function<void()> done) override {
    Note("FadeOut");
    StartRoutine(Fade(++id_, false, std::move(done)));
  }
  bool IsFading() const override { return fading; }
  engine::Component* RoutineRunner() override { return this; }

 private:
  engine::Routine Fade(int id, bool cover, std::function<void()> done) {
    fading = true;
    for (int i = 0; i < frames; ++i) {
      co_await engine::NextFrame{};
      if (id != id_) co_return;
    }
    fading = false;
    covered = cover;
    if (done) done();
  }
  void Note(const std::string& what) {
    if (journal) journal->Note(what);
  }
  int id_ = 0;
};

class FakeInterstitials : public flipride::IInterstitials {
 public:
  bool shouldShow = false;
  bool answer = true;  // false: the callback never comes
  int requests = 0;
  bool ShouldShow() const override { return shouldShow; }
  void Show(const std::string&, std::function<void(bool)> done) override {
    ++requests;
    if (answer) done(false);
  }
};

// The three scenes, each with one object named after it, and whatever a
// test adds to a scene's build.
class SceneWorld {
 public:
  SceneWorld() {
    auto source = std::make_shared<engine::CodeSceneSource>();
    for (const char* name : {"MarmoSplash", "Menu", "MainGame"}) {
      std::string scene = name;
      source->Add(scene, [this, scene](engine::Scene s) {
        engine::GameObject::Create(scene + "Root", s);
        if (auto it = extras.find(scene); it != extras.end()) it->second(s);
      });
    }
    engine::SceneManager::SetSceneSource(source);
  }

  std::map<std::string, std::function<void(engine::Scene)>> extras;

  static std::string Loaded() {
    std::vector<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      engine::Scene s = engine::SceneManager::GetSceneAt(i);
      if (s.isLoaded()) names.push_back(s.name());
    }
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : "+") + n;
    return text;
  }
};

// Steps frames and keeps each new arrangement of loaded scenes.
inline std::vector<std::string> Arrangements(engine::HeadlessEngine& engine, int frames) {
  std::vector<std::string> seen{SceneWorld::Loaded()};
  for (int i = 0; i < frames; ++i) {
    engine.StepFrame();
    const std::string now = SceneWorld::Loaded();
    if (now != seen.back()) seen.push_back(now);
  }
  return seen;
}

}  // namespace boottest
