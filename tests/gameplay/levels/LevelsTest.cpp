/*
 * Checks levels from their names up to the shipped assets. The first tests build levels in memory
 * and look at their ids, their optional times and the lookups a collection derives from them. The
 * service tests start a core around a level service, feed it won times and follow the best times
 * into the save store and back out of it. The last test loads the real chunk and level folders and
 * holds their content to rules that the level data must keep.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/SaveLayers.h"
#include "core/save/SerializationUtility.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/levels/LocalizedLevelDifficulty.h"
#include "gameplay/track/FinishlineTrigger.h"
#include "gameplay/track/TrovikChunk.h"
#include "support/SavedXml.h"

namespace flipride {
namespace {

using Names = std::vector<std::string>;

// World and index are given as shown in the name, counted from 1. The default difficulty gets no
// time by itself: a Medium level with times for Easy and Hard has none for Medium. If a difficulty
// is listed twice, the later time wins.
std::unique_ptr<LevelAsset> MakeLevel(std::int32_t world, std::int32_t index, LevelDifficulty defaultDifficulty,
                                      std::vector<std::pair<LevelDifficulty, float>> times = {}) {
  auto level = std::make_unique<LevelAsset>();
  level->world = world;
  level->index = index;
  level->defaultDifficulty = defaultDifficulty;
  for (const auto& [difficulty, seconds] : times) level->timedDifficulty[difficulty] = seconds;
  return level;
}

// Keeps the list's order, so comparisons also check the order of the levels. An unset reference
// shows up as "none" instead of being dereferenced.
Names NamesOf(const LevelCollection::LevelList& list) {
  Names names;
  for (const auto& level : list) names.push_back(level ? level->UniqueName() : "none");
  return names;
}

TEST(LevelAssetTest, WorldOneIndexThreeIsNamedAfterBothAndCountsItsIdsFromZero) {
  auto level = MakeLevel(1, 3, LevelDifficulty::Easy);
  EXPECT_EQ(level->UniqueName(), "1-3");
  EXPECT_EQ(level->UniqueID().UniqueName(), "1-3");
  EXPECT_EQ(level->WorldID(), 0);
  EXPECT_EQ(level->IndexID(), 2);
  // The id is built on first read and kept.
  level->index = 4;
  // The name follows the fields as they are now, unlike the id.
  EXPECT_EQ(level->UniqueName(), "1-4");
  EXPECT_EQ(level->UniqueID().UniqueName(), "1-3");
  EXPECT_EQ(MakeLevel(12, 30, LevelDifficulty::Hard)->UniqueName(), "12-30");
}

TEST(LevelAssetTest, TheTimeOfADifficultyIsThereOnlyWhenTheLevelHasOne) {
  auto level = MakeLevel(1, 1, LevelDifficulty::Easy, {{LevelDifficulty::Easy, 30.0f}});
  EXPECT_EQ(level->TimeFor(LevelDifficulty::Easy), 30.0f);
  // A missing difficulty gives an empty optional, so it cannot be mistaken for a time of zero.
  EXPECT_FALSE(level->TimeFor(LevelDifficulty::Hard).has_value());
}

class LevelCollectionTest : public ::testing::Test {
 protected:
  // Hands the level to levels_ and gives the collection only a reference to it. The returned
  // reference stays valid when levels_ grows, since the vector moves the pointers and not the
  // levels. Levels have to be added before Initialize, which builds the lookups from the list.
  LevelAsset& Add(std::unique_ptr<LevelAsset> level) {
    levels_.push_back(std::move(level));
    // The asset list is optional and starts out unset, so the first level creates it.
    if (!collection.assets) collection.assets.emplace();
    collection.assets->emplace_back(levels_.back().get());
    return *levels_.back();
  }

  LevelCollection collection;
  std::vector<std::unique_ptr<LevelAsset>> levels_;
};

TEST_F(LevelCollectionTest, ALevelIsListedUnderItsWorldIndexItsDefaultAndOnlyItsTimedDifficulties) {
  // Default Medium but timed only for Easy and Hard, so this level is listed by default under
  // Medium and by time under the other two.
  Add(MakeLevel(1, 3, LevelDifficulty::Medium, {{LevelDifficulty::Easy, 40.0f}, {LevelDifficulty::Hard, 30.0f}}));
  Add(MakeLevel(1, 4, LevelDifficulty::Easy, {{LevelDifficulty::Easy, 50.0f}}));
  Add(MakeLevel(2, 1, LevelDifficulty::Extreme, {{LevelDifficulty::Extreme, 20.0f}}));
  collection.Initialize();

  EXPECT_EQ(collection.Find(ZK::LevelID("1-3")), levels_[0].get());
  // Worlds are looked up by their id counted from zero: world 1 is found under 0, and an id
  // without levels gives an empty list.
  EXPECT_EQ(NamesOf(collection.LevelsOfWorld(0)), (Names{"1-3", "1-4"}));
  EXPECT_EQ(NamesOf(collection.LevelsOfWorld(1)), (Names{"2-1"}));
  EXPECT_TRUE(collection.LevelsOfWorld(2).empty());

  struct Case {
    LevelDifficulty difficulty;
    Names byDefault;
    Names timed;
  };
  const Case cases[] = {
      {LevelDifficulty::Easy, {"1-4"}, {"1-3", "1-4"}},
      {LevelDifficulty::Medium, {"1-3"}, {}},
      {LevelDifficulty::Hard, {}, {"1-3"}},
      {LevelDifficulty::Extreme, {"2-1"}, {"2-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.difficulty)));
    EXPECT_EQ(NamesOf(collection.LevelsOfDefaultDifficulty(c.difficulty)), c.byDefault);
    EXPECT_EQ(NamesOf(collection.LevelsOfTimedDifficulty(c.difficulty)), c.timed);
  }
  // The collection's levels for the editor's pickers.
  EXPECT_EQ(ZK::LevelID().AllKeys(), (Names{"1-3", "1-4", "2-1"}));
}

TEST_F(LevelCollectionTest, ARebuildStartsTheLookupsAfreshAndARepeatedNameKeepsTheFirstLevel) {
  // Has to exist before Initialize to catch the message about the repeated name.
  engine::LogCapture log;
  Add(MakeLevel(1, 1, LevelDifficulty::Easy, {{LevelDifficulty::Easy, 40.0f}}));
  Add(MakeLevel(1, 1, LevelDifficulty::Hard, {{LevelDifficulty::Hard, 30.0f}}));
  collection.Initialize();
  // If the second build added to the first, "1-1" would appear twice in world 0.
  collection.RebuildLookups();
  EXPECT_EQ(collection.Find(ZK::LevelID("1-1")), levels_[0].get());
  EXPECT_EQ(NamesOf(collection.LevelsOfWorld(0)), (Names{"1-1"}));
  // The second level is left out of every lookup checked here, so its Hard time is not listed
  // although only that level has one.
  EXPECT_TRUE(collection.LevelsOfTimedDifficulty(LevelDifficulty::Hard).empty());
  EXPECT_TRUE(log.Contains("Duplicate Item ID"));
}

TEST(LocalizedLevelDifficultyTest, TheFourDifficultiesHaveGenericTermsAndAnotherValueIsAnError) {
  const std::pair<LevelDifficulty, std::string> terms[] = {{LevelDifficulty::Easy, "Generic/Easy"},
                                                           {LevelDifficulty::Medium, "Generic/Medium"},
                                                           {LevelDifficulty::Hard, "Generic/Hard"},
                                                           {LevelDifficulty::Extreme, "Generic/Extreme"}};
  engine::LogCapture log;
  for (const auto& [difficulty, term] : terms) {
    SCOPED_TRACE(term);
    EXPECT_EQ(LocalizedLevelDifficulty::Localize(difficulty), term);
  }
  // Zero errors up to here means that the single error counted below comes from the value 7.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  EXPECT_EQ(LocalizedLevelDifficulty::Localize(static_cast<LevelDifficulty>(7)), "");
  ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(
      log.Contains("[LocalizedLevelDifficulty] Localization for difficulty of type 7 has not been implemented"));
}

// ---- the level service ----

class LevelServiceTest : public lifecycletest::CoreTest {
 protected:
  // A core whose one service is a fresh level service, started.
  LevelService& Start() {
    // Name, settings and the entry in serviceCreators must all be in place before the core is
    // initialised, because that is when the service starts.
    auto& service = Own<LevelService>();
    service.SetName("LevelService");
    service.SetSettings(&settings_);
    cores_.push_back(lifecycletest::MakeCore());
    cores_.back()->serviceCreators.push_back(&service);
    cores_.back()->Initialize();
    return service;
  }
  // The core started last. Start must have run first, since back() on an empty vector is
  // undefined.
  ZK::Core& core() { return *cores_.back(); }

  LevelModeSettings settings_;
  // Keeps earlier cores alive, so a test can shut one down and start another that reads what the
  // first one saved.
  std::vector<std::unique_ptr<ZK::Core>> cores_;
};

TEST_F(LevelServiceTest, TheBestTimeIsTheSmallestWonTime) {
  LevelService& service = Start();
  const ZK::LevelID id("1-2");
  EXPECT_EQ(LevelService::Instance(), &service);
  // -1 stands for a level that has not been won yet.
  EXPECT_EQ(service.GetBestTime(id), -1);
  EXPECT_EQ(service.GetBestTimeUIString(id), "-:--.---");

  struct Step {
    std::int32_t won;
    std::int32_t best;
    bool dirty;
  };
  // Times are in milliseconds. 42000 is taken because there is none yet and 39000 because it is
  // smaller; 45000 is slower and a second 39000 only equal, so neither changes the table nor asks
  // for a save.
  const Step steps[] = {{42000, 42000, true}, {39000, 39000, true}, {45000, 39000, false}, {39000, 39000, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.won);
    // Cleared before each step, so the flag tells about this time alone.
    service.SetIsDirtySaveData(false);
    service.HandleBestTime(id, s.won);
    EXPECT_EQ(service.GetBestTime(id), s.best);
    EXPECT_EQ(service.IsDirtySaveData(), s.dirty);
  }
  EXPECT_EQ(service.GetBestTimeUIString(id), "0:39.000");
  EXPECT_EQ(service.GetBestTime(ZK::LevelID("1-3")), -1);
}

TEST_F(LevelServiceTest, BestTimesAreSavedUnderTimedLevelVersionTwoAndReadBack) {
  LevelService& service = Start();
  service.HandleBestTime(ZK::LevelID("1-1"), 16867);
  service.HandleBestTime(ZK::LevelID("1-4"), 30333);
  core().Save();

  auto store = lifecycletest::ReadStore(core());
  ZK::SaveSystem::SaveDataWrapper record;
  // The record is a wrapper with a version and the table as Base64 text, so it takes a second step
  // to read the times themselves.
  ASSERT_TRUE(store->GetObject("TimedLevel", record, ZK::SaveSystem::SaveDataWrapper{}));
  EXPECT_EQ(record.version, 2);
  LevelSaveData stored;
  ASSERT_TRUE(ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*record.data, stored, false, nullptr));
  // Pins the stored form: level names as string keys and whole milliseconds as values. A change to
  // it affects whether saved tables can still be read.
  EXPECT_EQ(testsupport::SavedXml(stored),
            "<LevelSaveData><bestTimes><item><key><string>1-1</string></key><value><int>16867</int></value></item>"
            "<item><key><string>1-4</string></key><value><int>30333</int></value></item></bestTimes>"
            "</LevelSaveData>");

  core().Shutdown();
  // A new service on a new core, so the times can only come from the store.
  LevelService& again = Start();
  EXPECT_EQ(again.GetBestTime(ZK::LevelID("1-1")), 16867);
  EXPECT_EQ(again.GetBestTime(ZK::LevelID("1-4")), 30333);
  // Loading alone must not count as a change that needs saving.
  EXPECT_FALSE(again.IsDirtySaveData());
}

TEST_F(LevelServiceTest, StoredDataOfVersionOneLoadsAsAnEmptyTableThatIsWrittenAgain) {
  LevelSaveData old;
  old.bestTimes.Set("1-1", 5000);
  // This core is never initialised; it only gives access to the store before the service under
  // test exists.
  auto probe = lifecycletest::MakeCore();
  auto store = lifecycletest::ReadStore(*probe);
  // The table has the current layout and only the version number is old, so it is the number that
  // makes the service drop the 5000.
  store->SetObject("TimedLevel",
                   ZK::SaveSystem::SaveDataWrapper(
                       ZK::Serialization::SerializationUtility::SerializeToBase64(old, false, nullptr), 1));
  // Must be written before Start, which loads the data.
  ASSERT_TRUE(store->Save(true));

  LevelService& service = Start();
  EXPECT_EQ(service.GetBestTime(ZK::LevelID("1-1")), -1);
  // Marked as changed, so the next save replaces the old record.
  EXPECT_TRUE(service.IsDirtySaveData());
}

// ---- the shipped levels ----

TEST(LevelContentTest, WorldZeroHasSixLevelsOverTheFourDifficultiesEachTimedAndEndingAtAFinishLine) {
  // The types have to be registered before the folders are loaded, as the database creates its
  // objects through this registry.
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  RegisterGameplayTypes(engine::TypeRegistry::Global());
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  const std::filesystem::path assets = std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets";
  // The levels with the chunks they are made of.
  ASSERT_TRUE(db.LoadFolder(assets / "chunks") && db.LoadFolder(assets / "levels"))
      << (db.errors().empty() ? "" : db.errors().front());
  auto* settings = db.Find<LevelModeSettings>("LevelModeSettings");
  ASSERT_NE(settings, nullptr);
  LevelCollection* collection = settings->Collection();
  ASSERT_NE(collection, nullptr);
  collection->Initialize();

  const LevelCollection::LevelList& world0 = collection->LevelsOfWorld(0);
  // A lower bound, so that further levels can be added without touching the test.
  EXPECT_GE(world0.size(), 6u);
  for (LevelDifficulty d :
       {LevelDifficulty::Easy, LevelDifficulty::Medium, LevelDifficulty::Hard, LevelDifficulty::Extreme}) {
    EXPECT_FALSE(collection->LevelsOfDefaultDifficulty(d).empty()) << engine::EnumToName(d);
  }
  for (const auto& ref : world0) {
    const LevelAsset& level = *ref;
    SCOPED_TRACE(level.UniqueName());
    // A level's default difficulty has to be one it is timed for, which the level type itself does
    // not enforce.
    EXPECT_TRUE(level.TimeFor(level.DefaultDifficulty()).has_value());
    // Harder difficulties leave less time.
    float previous = 1e9f;
    // Relies on the entries coming from easiest to hardest. Times of 40 and 30 pass; two equal
    // times fail, since each must be strictly smaller than the one before.
    for (const auto& [difficulty, seconds] : level.TimedDifficulty()) {
      EXPECT_GT(seconds, 0.0f);
      EXPECT_LT(seconds, previous) << engine::EnumToName(difficulty);
      previous = seconds;
    }
    // An assertion, because front() and back() below need a list that is not empty.
    ASSERT_GE(level.Chunks().size(), 3u);
    EXPECT_EQ(level.Chunks().front()->Type(), ChunkType::Start);
    const TrovikChunk* finish = level.Chunks().back().Get();
    EXPECT_EQ(finish->Type(), ChunkType::Finish);
    // The chunk type alone is not enough: the finish needs a trigger among its objects.
    EXPECT_FALSE(finish->gameObject()->GetComponentsInChildren<FinishlineTrigger>(true).empty());
  }
}

}  // namespace
}  // namespace flipride
