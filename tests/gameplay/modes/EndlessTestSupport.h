#pragma once

// The pieces an endless run reads, made in code: the run rig, a settings
// root with the endless settings and one world, the world manager, the
// endless high scores and a reward-set maker that records what it is given.

#include <memory>
#include <vector>

#include "core/collections/SettingsContainer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "gameplay/worlds/WorldSettings.h"

namespace endlesstest {

class RecordingRewardFactory : public flipride::IRunRewardFactory {
 public:
  std::vector<std::vector<flipride::RunReward>> made;
  std::shared_ptr<flipride::RewardSet> MakeRewardSet(const std::vector<flipride::RunReward>& rewards) override {
    made.push_back(rewards);
    // The economy's type is not linked here; gameplay only holds the set,
    // so a token address stands in for it and is never dereferenced.
    static char token;
    return std::shared_ptr<flipride::RewardSet>(std::shared_ptr<void>(),
                                                static_cast<flipride::RewardSet*>(static_cast<void*>(&token)));
  }
  ZK::RewardID BonusLetterRewardID() const override { return ZK::RewardID("Currency_Bonus"); }
  ZK::RewardID CurrencyRewardID(flipride::CurrencyType type) const override {
    return ZK::RewardID("Currency_" + std::string(engine::EnumToName(type)));
  }
};

struct EndlessRig {
  explicit EndlessRig(int worldCount = 3) {
    for (int i = 0; i < worldCount; ++i) {
      worlds.push_back(std::make_unique<flipride::WorldSettings>());
      container->worldSettings.push_back(engine::Ref<engine::Asset>(worlds.back().get()));
    }
    settings.calculateExperience.values.global = 1.0f;
    settings.calculateExperience.rewardID = "Currency_Star";
    settings.calculateSoftCurrency.values.global = 1.0f;
    settings.calculateSoftCurrency.rewardID = "Currency_Soft";
    settings.endlessSaveDataHandler = &scores;
    container->endlessSettings = &settings;
    worldData.CreateNewSaveData();
    worldManager->state = &worldData;
    container->Initialize();
    worldManager->Initialize();
  }

  engine::HeadlessEngine engine;
  runtest::RunRig run;
  std::vector<std::unique_ptr<flipride::WorldSettings>> worlds;
  flipride::EndlessModeSettings settings;
  flipride::EndlessModeSaveDataHandler scores;
  flipride::WorldSavedData worldData;
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  flipride::WorldManager* worldManager = engine::GameObject::Create("Worlds")->AddComponent<flipride::WorldManager>();
  RecordingRewardFactory factory;
  flipride::ScopedPort<flipride::IRunRewardFactory> factoryPort{&factory};
};

}  // namespace endlesstest
