// What makes the shipped worlds their own besides the road: each world's
// run loop plays in its runs, and each world's colour set gives the finish
// line a glow of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/WorldChoice.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/track/FinishlineTrigger.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "gameplay/worlds/WorldSettings.h"
#include "presentation/audio/MusicManager.h"
#include "services/ShippedGame.h"
#include "support/TempDataFolder.h"

namespace {

struct WorldCase {
  int world;
  const char* music;
};

TEST(WorldLookTest, AWorldsRunsPlayItsOwnLoop) {
  for (const WorldCase& c : {WorldCase{1, "MusicRide03"}, WorldCase{2, "MusicRide04"}}) {
    SCOPED_TRACE(c.world);
    testsupport::TempDataFolder folder{"worldmusic"};
    servicestest::ShippedGame game;
    ASSERT_TRUE(game.loaded());
    flipride::WorldChoice::SelectOnStart(c.world);
    game.Start();
    ASSERT_TRUE(game.StepUntilWritten("run started (1)", 1, 60 * 120));
    game.engine().StepFrames(5);
    const flipride::MusicManager* music = flipride::MusicManager::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->currentSource(), nullptr);
    ASSERT_TRUE(music->currentSource()->clip);
    EXPECT_EQ(music->currentSource()->clip->name(), c.music);
    EXPECT_EQ(music->musicState(), flipride::MusicManager::MusicState::GameMusic);
  }
}

// The colour field's default is opaque black, which once drew the line as
// a black bar in every world.
TEST(WorldLookTest, EveryWorldsFinishLineGlowsInItsOwnColour) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  engine::AssetDatabase& db = engine::AssetDatabase::Main();
  const auto* finish = db.Find<engine::Prefab>("W0_Finish");
  ASSERT_NE(finish, nullptr);
  int worlds = 0;
  for (const flipride::WorldSettings* world : db.FindAll<flipride::WorldSettings>()) {
    SCOPED_TRACE(world->name());
    ++worlds;
    const flipride::ModeVisualSettings* look = world->visualSettings.Get();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->finishLineGlowColor.has_value()) << "the line would keep the prefab's white";
    engine::GameObject* chunk = engine::Instantiate(*finish->root());
    auto* line = chunk->GetComponentInChildren<flipride::FinishlineTrigger>();
    ASSERT_NE(line, nullptr);
    line->SetVisuals(look);
    const engine::Color glow = line->glow->color();
    EXPECT_EQ(glow, *look->finishLineGlowColor);
    EXPECT_GT(glow.r + glow.g + glow.b, 1.5f) << "a dark glow";
    engine::Object::Destroy(chunk);
  }
  EXPECT_EQ(worlds, 3);
}

}  // namespace
