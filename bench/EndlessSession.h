#pragma once

// One session of the shipped game headless under autoplay with fixed seeds,
// as `game --headless --autoplay` plays it, for the endless benchmarks.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/RoadChunkManager.h"

#ifndef FLIPRIDE_SOURCE_DIR
#define FLIPRIDE_SOURCE_DIR "."
#endif

namespace endlessbench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSeed = 7;

inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  return values[index];
}

// Resident set size of this process, MB.
inline double RssMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0.0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
}

// One session of the game, as `game --headless --autoplay` plays it, with
// the road's spawns counted.
class Session {
 public:
  explicit Session(const fs::path& data) : headless_(kFrame) {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Application::SetDataPathOverride(data.string());
    engine::Debug::SetStderrEnabled(false);
    engine::Random::InitState(kSeed);
    flipride::Autoplay::Reset();
    flipride::Autoplay::SetEnabled(true);
    flipride::Autoplay::RideEndless();
    flipride::Autoplay::SetSeed(kSeed);
    auto& types = engine::TypeRegistry::Global();
    flipride::RegisterGameTypes(types);
    flipride::ConnectNeighbours();
    db_ = std::make_unique<engine::AssetDatabase>(types);
    const fs::path assets = fs::path(FLIPRIDE_SOURCE_DIR) / "assets";
    ok_ = db_->LoadFolder(assets);
    engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(
        assets / "scenes", *db_, std::vector<std::string>{"MarmoSplash", "Menu", "MainGame"}));
    runState_ = db_->Find<flipride::RunState>("RunState");
    if (runState_) runState_->runFinished.AddListener(ZK::Callback<>::Bind(this, [this] { ++runs_; }));
    onManager_ = ZK::Callback<>::Bind(this, [this] { WatchRoad(); });
    flipride::GameManager::OnInitialized.AddListener(onManager_);
    engine::SceneManager::LoadScene("MarmoSplash");
  }

  // As the game ends: the scenes go before the connections their objects
  // still call through while they are destroyed.
  ~Session() {
    flipride::GameManager::OnInitialized.RemoveListener(onManager_);
    engine::Engine::Quit();
    flipride::DisconnectNeighbours();
    flipride::Autoplay::Reset();
    engine::Debug::SetStderrEnabled(true);
  }

  bool ok() const { return ok_ && runState_ != nullptr; }
  int runs() const { return runs_; }

  // One frame; its wall time in seconds, and whether a road chunk spawned.
  double Frame(bool& spawned) {
    spawnedThisFrame_ = false;
    const auto begin = Clock::now();
    headless_.StepFrame();
    spawned = spawnedThisFrame_;
    return std::chrono::duration<double>(Clock::now() - begin).count();
  }

 private:
  void WatchRoad() {
    flipride::GameManager* manager = flipride::GameManager::Instance();
    flipride::RoadChunkManager* road = manager ? manager->RoadChunkManager() : nullptr;
    if (!road) return;
    road->ChunkSpawned.AddListener(
        ZK::Callback<flipride::Chunk*>::Bind(this, [this](flipride::Chunk*) { spawnedThisFrame_ = true; }));
  }

  engine::HeadlessEngine headless_;
  std::unique_ptr<engine::AssetDatabase> db_;
  flipride::RunState* runState_ = nullptr;
  bool ok_ = false;
  bool spawnedThisFrame_ = false;
  int runs_ = 0;
  ZK::Callback<> onManager_;
};

}  // namespace endlessbench
