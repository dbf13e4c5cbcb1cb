/*
 * Checks which asset a singleton type's Instance names: the first one initialised holds the place
 * while it lives, and a later one is turned away with a log message. Both tests keep their assets
 * in local scope, so the place is free again afterwards.
 */
#include <gtest/gtest.h>

#include "core/collections/SingletonAsset.h"
#include "engine/platform/Log.h"

namespace singletonassettest {
namespace {

class GameConfig : public ZK::SingletonAsset<GameConfig> {};

TEST(SingletonAssetTest, FirstAssetKeepsTheInstance) {
  engine::LogCapture log;
  GameConfig first, second;
  EXPECT_EQ(first.UniqueID().UniqueName(), "GameConfig");
  EXPECT_EQ(first.UniqueID(), second.UniqueID());

  first.Initialize();
  EXPECT_EQ(GameConfig::Instance(), &first);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  // Initialising the holder again is not a conflict, so no error is logged.
  first.Initialize();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  second.Initialize();
  EXPECT_EQ(GameConfig::Instance(), &first);
  EXPECT_EQ(
      log.CountContaining("Instance was already set, make sure that only a single assets exists in your project."), 1u);
  EXPECT_TRUE(log.Contains("[GameConfig]"));
}

TEST(SingletonAssetTest, ADestroyedInstanceMakesRoomForTheNext) {
  {
    GameConfig gone;
    gone.Initialize();
    EXPECT_TRUE(GameConfig::HasInstance());
  }
  // The end of the block destroyed the holder; no explicit release is needed.
  EXPECT_FALSE(GameConfig::HasInstance());
  GameConfig next;
  next.Initialize();
  EXPECT_EQ(GameConfig::Instance(), &next);
}

}  // namespace
}  // namespace singletonassettest
