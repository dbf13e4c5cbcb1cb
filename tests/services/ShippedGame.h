#pragma once

// The shipped game on a headless engine with autoplay: the game's own types
// and neighbour stand-ins, the main asset database loaded from assets/ as
// the game loads it, the scenes of the build order, no network for the
// trusted clock, and the autoplay reporter on the run state. Start() loads
// the first scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/AutoplayReporter.h"
#include "gameplay/run/RunState.h"
#include "support/OfflineTransport.h"

namespace servicestest {

class ShippedGame {
 public:
  ShippedGame() {
    clock_.Initialize();
    engine::AssetDatabase& db = engine::AssetDatabase::Main();
    const std::filesystem::path assets = std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets";
    loaded_ = db.LoadFolder(assets);
    if (!loaded_) {
      ADD_FAILURE() << (db.errors().empty() ? "" : db.errors().front());
      return;
    }
    runState_ = db.Find<flipride::RunState>("RunState");
    engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(
        assets / "scenes", db, std::vector<std::string>{"MarmoSplash", "Menu", "MainGame"}));
    flipride::AutoplayReporter::Attach(runState_);
  }
  ~ShippedGame() { flipride::AutoplayReporter::Detach(); }
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  bool loaded() const { return loaded_ && runState_ != nullptr; }
  flipride::RunState* runState() const { return runState_; }
  engine::HeadlessEngine& engine() { return engine_; }

  void Start() { engine::SceneManager::LoadScene("MarmoSplash"); }

  static const std::vector<std::string>& Lines() { return flipride::AutoplayReporter::Lines(); }
  static long Count(const std::string& line) {
    const auto& lines = Lines();
    return std::count(lines.begin(), lines.end(), line);
  }
  // Steps until the reporter has written `line` `times` times; false when
  // `maxFrames` ran out first.
  bool StepUntilWritten(const std::string& line, long times, int maxFrames) {
    return engine_.StepUntil([&] { return Count(line) >= times; }, maxFrames);
  }

 private:
  // Before the engine: the types its copies remap through and the ports;
  // after it has gone, the assets go too, so the next session loads afresh.
  struct Wiring {
    Wiring() {
      flipride::RegisterGameTypes(engine::TypeRegistry::Global());
      flipride::ConnectNeighbours();
      flipride::Autoplay::SetEnabled(true);
      flipride::Autoplay::RideEndless();
    }
    ~Wiring() {
      engine::AssetDatabase::Main().Clear();
      flipride::Autoplay::Reset();
      flipride::DisconnectNeighbours();
    }
  };

  ZK::NetworkTime::UnbiasedTime clock_{
      {}, ZK::NetworkTime::UnbiasedTime::Environment{nullptr, std::make_shared<testsupport::OfflineTransport>()}};
  Wiring wiring_;
  engine::HeadlessEngine engine_;
  flipride::RunState* runState_ = nullptr;
  bool loaded_ = false;
};

}  // namespace servicestest
