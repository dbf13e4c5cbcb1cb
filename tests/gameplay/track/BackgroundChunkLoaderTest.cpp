/*
 * Checks that the background chunks of the current world are loaded once and then answered from a
 * stored collection until the world changes. The fixture builds two worlds with one collection
 * each and registers them in a settings container that the world manager draws on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/collections/SettingsContainer.h"
#include "engine/object/GameObject.h"
#include "gameplay/track/BackgroundChunkLoader.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {
namespace {

class BackgroundChunkLoaderTest : public ::testing::Test {
 protected:
  BackgroundChunkLoaderTest() {
    for (int i = 0; i < 2; ++i) {
      worlds.push_back(std::make_unique<WorldSettings>());
      backgrounds.push_back(std::make_unique<ChunkCollection>());
      worlds.back()->backgroundChunks.asset = backgrounds.back().get();
      // The container gets references only; the unique_ptr lists below own the worlds and their
      // collections.
      container->worldSettings.push_back(engine::Ref<engine::Asset>(worlds.back().get()));
    }
    data.CreateNewSaveData();
    manager->state = &data;
    // The container is set up before the manager, which works on its worlds and needs its saved
    // state by then.
    container->Initialize();
    manager->Initialize();
  }

  std::vector<ChunkCollection*> Load() {
    std::vector<ChunkCollection*> got;
    // The callback runs before the call returns; a later answer would miss the returned list and
    // write to a dead local.
    BackgroundChunkLoader::LoadCurrentWorldBackgroundChunks([&got](ChunkCollection* c) { got.push_back(c); });
    return got;
  }

  // Declared before the container and the manager, whose initializers already create game objects.
  chunktest::ChunkWorld world;
  std::vector<std::unique_ptr<WorldSettings>> worlds;
  std::vector<std::unique_ptr<ChunkCollection>> backgrounds;
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  WorldSavedData data;
  WorldManager* manager = engine::GameObject::Create("Worlds")->AddComponent<WorldManager>();
};

TEST_F(BackgroundChunkLoaderTest, TheSameWorldIsAnsweredFromTheStoredCollectionAndAnotherIsLoaded) {
  EXPECT_EQ(Load(), (std::vector<ChunkCollection*>{backgrounds[0].get()}));
  EXPECT_EQ(BackgroundChunkLoader::LastWorldIndex(), 0);
  // With the world's own reference gone, a second load could not produce this collection, so the
  // answer has to be the stored one.
  worlds[0]->backgroundChunks.asset = nullptr;
  EXPECT_EQ(Load(), (std::vector<ChunkCollection*>{backgrounds[0].get()})) << "no second load for the same world";
  manager->SetCurrentWorldOverride(1);
  EXPECT_EQ(Load(), (std::vector<ChunkCollection*>{backgrounds[1].get()}));
  EXPECT_EQ(BackgroundChunkLoader::LastWorldIndex(), 1);
  EXPECT_EQ(BackgroundChunkLoader::LastLoadedChunkCollection(), backgrounds[1].get());
}

}  // namespace
}  // namespace flipride
