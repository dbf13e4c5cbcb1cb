/*
 * Checks how the flow director turns a configuration and a seed into difficulty spikes, and how
 * configurations are checked when loaded. A spike is a list of steps; its rating is the largest of
 * them, and each step plus the baseline becomes one entry of the generated sequence. The walk
 * tests use fixed ranges and one spike per rating, so the order of ratings shows the walk alone.
 * The lookup tests follow the random draws with a second generator of the same seed. The last
 * tests run the configurations of the worlds over many seeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/track/FlowDirector.h"

namespace {

using flipride::DifficultySpike;
using flipride::FlowDirector;
using flipride::FlowDirectorConfig;
using Steps = std::vector<std::int32_t>;

DifficultySpike Spike(Steps steps) { return DifficultySpike{std::move(steps)}; }

// Fixed ranges, so that only the spike picks draw at random.
FlowDirectorConfig FixedConfig(std::vector<Steps> spikes, std::int32_t between, std::int32_t up, std::int32_t down,
                               std::int32_t reliefSteps, std::int32_t maxRelief) {
  FlowDirectorConfig config;
  for (Steps& s : spikes) config.difficultySpikes.push_back(Spike(std::move(s)));
  // Equal ends leave a range only one value to give.
  config.stepsBetweenDDRFluctuation = {between, between};
  config.DDRStepsUpRangeBeforeComingDown = {up, up};
  config.DDRStepsDownRangeBeforeGoingUp = {down, down};
  config.stepsBetweenReliefDRIncrements = {reliefSteps, reliefSteps};
  config.maxReliefDR = maxRelief;
  return config;
}

// A catalogue with several spikes per rating and drawn ranges.
FlowDirectorConfig VariedConfig() {
  FlowDirectorConfig config;
  config.id = "Varied";
  config.baselineDifficulty = 1;
  // The ratings are 0, 0, 1, 1, 2, 2, 3, 3 and 4, so up to 3 a pick has two spikes to choose from.
  for (Steps s : std::vector<Steps>{{0}, {0, 0}, {0, 1}, {1, 1, 0}, {1, 2}, {2, 1, 0}, {1, 3}, {2, 3, 1}, {3, 4, 2}}) {
    config.difficultySpikes.push_back(Spike(std::move(s)));
  }
  config.stepsBetweenDDRFluctuation = {0, 2};
  config.DDRStepsUpRangeBeforeComingDown = {1, 3};
  config.DDRStepsDownRangeBeforeGoingUp = {1, 2};
  config.stepsBetweenReliefDRIncrements = {1, 3};
  config.maxReliefDR = 1;
  return config;
}

// Ratings of the generated spikes in the order they were loaded, reliefs and walk mixed.
std::vector<std::int32_t> Ratings(const FlowDirector& director) {
  std::vector<std::int32_t> out;
  for (const DifficultySpike& s : director.GeneratedDifficultySpikes()) out.push_back(s.DifficultyRating());
  return out;
}

// The first spike of a run forces relief, as the road chunk manager does.
void LoadRun(FlowDirector& director, int spikes) {
  for (int i = 0; i < spikes; ++i) director.LoadNextDifficultySpike(i == 0);
}

TEST(DifficultySpikeTest, RatesByItsLargestStepAndReadsItsSteps) {
  EXPECT_EQ(Spike({0, 3, 1}).DifficultyRating(), 3);
  // The largest of negative steps stays negative, so the search for it must not begin at 0. A
  // spike without steps rates 0.
  EXPECT_EQ(Spike({-2, -1}).DifficultyRating(), -1);
  EXPECT_EQ(Spike({}).DifficultyRating(), 0);
  EXPECT_EQ(Spike({0, 1, 3}).ToString(), "Difficulty Spike: 0, 1, 3 (CR:3)");
  // The two spaces are right: one follows the colon and one precedes the bracket, with no steps
  // between them.
  EXPECT_EQ(Spike({}).ToString(), "Difficulty Spike:  (CR:0)");
}

TEST(FlowDirectorTest, TheSameConfigurationAndSeedGiveTheSameSpikes) {
  const FlowDirectorConfig config = VariedConfig();
  // The director advances the generator it is given, so each one needs its own. With a shared one,
  // the second director would go on where the first had stopped.
  engine::SeededRandom a(42), b(42), other(43);
  FlowDirector first(config, a), second(config, b), third(config, other);
  LoadRun(first, 300);
  LoadRun(second, 300);
  LoadRun(third, 300);

  std::vector<std::string> firstSpikes, secondSpikes;
  for (const auto& s : first.GeneratedDifficultySpikes()) firstSpikes.push_back(s.ToString());
  for (const auto& s : second.GeneratedDifficultySpikes()) secondSpikes.push_back(s.ToString());
  EXPECT_EQ(firstSpikes, secondSpikes);
  EXPECT_EQ(first.GeneratedDifficultySequence(), second.GeneratedDifficultySequence());
  EXPECT_NE(first.GeneratedDifficultySequence(), third.GeneratedDifficultySequence());
  EXPECT_EQ(first.ConfigID(), "Varied");
  // The same address, not just equal content: the director refers to the caller's spikes, so the
  // configuration must outlive it.
  EXPECT_EQ(&first.AvailableDifficultySpikes(), &config.difficultySpikes);
}

TEST(FlowDirectorTest, TheFirstSpikeIsARatingZeroReliefAndTheFirstDdrSpikeHasTheLowestPositiveRating) {
  FlowDirectorConfig config = VariedConfig();
  // The lowest positive rating (1) sits neither first nor last in the catalogue.
  config.difficultySpikes = {Spike({3, 4}), Spike({0}), Spike({2, 1}), Spike({1}), Spike({0, 0})};
  for (int seed : {1, 2, 3, 99, -7}) {
    SCOPED_TRACE(seed);
    engine::SeededRandom random(seed);
    FlowDirector director(config, random);
    // A new director asks for relief before any spike is loaded.
    EXPECT_TRUE(director.ShouldNextDifficultySpikeBeRelief());
    LoadRun(director, 2);
    // The relief rates 0, then the walk opens at 1, although the catalogue lists 3 first and 2
    // before 1. None of the seeds may change that.
    EXPECT_EQ(Ratings(director), (std::vector<std::int32_t>{0, 1}));
  }
}

struct WalkCase {
  const char* what;
  // In order: DDR steps to stay between moves, moves up before turning down, moves down before
  // turning up, steps before the relief rating rises, and its upper limit.
  std::int32_t between, up, down, reliefSteps, maxRelief;
  std::vector<std::int32_t> ratings;
};

// One spike per rating, so the ratings show the walk itself: the relief after
// every spike above the relief rating, the moves, the turns and the stays.
TEST(FlowDirectorTest, TheWalkMovesTurnsAndBreathesAsConfigured) {
  // In the first case the walk alone gives 1, 2, 1, 1, 2, 3, 2, 1, 2; the second 1 in a row is the
  // move cut off at the bottom. The other entries are reliefs: the opening 0, then a 1 after the
  // first 1 and after every 2 or 3 that is not last. A walk rating of 1 gets no relief once the
  // relief rating is 1 itself. In the second case the walk gives 1, 1, 1, 1, 2, 2, 1, with a 0
  // before each.
  const std::vector<WalkCase> cases = {
      // A move at every DDR step, two moves each way; a move cut off at the
      // bottom still counts. Relief rises to 1 after one moment at 0.
      {"move every step", 0, 2, 2, 1, 1, {0, 1, 1, 2, 1, 1, 1, 2, 1, 3, 1, 2, 1, 1, 2}},
      // One DDR step of stay between moves; relief stays at 0.
      {"stay one step", 1, 1, 1, 1, 0, {0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2, 0, 1}},
      // Zero moves before turning behave as one.
      {"zero moves", 0, 0, 0, 1, 0, {0, 1, 0, 1, 0, 2, 0, 1, 0, 2}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FlowDirectorConfig config =
        FixedConfig({{0}, {1}, {2}, {3}}, c.between, c.up, c.down, c.reliefSteps, c.maxRelief);
    // The seed has no say in the ratings: the ranges hold one value and each rating has one spike.
    engine::SeededRandom random(5);
    FlowDirector director(config, random);
    LoadRun(director, static_cast<int>(c.ratings.size()));
    EXPECT_EQ(Ratings(director), c.ratings);
  }
}

TEST(FlowDirectorTest, ASpikeAboveTheReliefRatingIsAlwaysFollowedByARelief) {
  // Relief ratings stop at 1, so every spike rated 2 or more comes from the
  // walk and must be answered by a relief.
  const FlowDirectorConfig config = VariedConfig();
  for (int seed : {3, 17, 256}) {
    SCOPED_TRACE(seed);
    engine::SeededRandom random(seed);
    FlowDirector director(config, random);
    LoadRun(director, 400);
    const std::vector<std::int32_t> ratings = Ratings(director);
    int hard = 0;
    // Stops one short of the end, as the last spike has no successor to check.
    for (std::size_t i = 0; i + 1 < ratings.size(); ++i) {
      // A 1 may be a relief or part of the walk, so only ratings from 2 up are certain to come
      // from the walk.
      if (ratings[i] < 2) continue;
      ++hard;
      EXPECT_LE(ratings[i + 1], 1) << "after spike " << i;
    }
    // Without enough hard spikes the loop above would pass with nothing checked.
    EXPECT_GT(hard, 20);
  }
}

TEST(FlowDirectorTest, EveryStepOfASpikeGetsTheBaselineInOrder) {
  FlowDirectorConfig config = FixedConfig({{0}, {0, 1, 3}}, 0, 1, 1, 1, 0);
  config.baselineDifficulty = 2;
  engine::SeededRandom random(1);
  FlowDirector director(config, random);
  director.LoadNextDifficultySpike(true);
  // The relief {0} on baseline 2 gives one entry: 0 + 2 = 2.
  EXPECT_EQ(director.GeneratedDifficultySequence(), (std::vector<std::int32_t>{2}));
  director.LoadNextDifficultySpike(false);
  // The spike {0, 1, 3} adds 0 + 2, 1 + 2 and 3 + 2, so 2, 3 and 5 follow the relief's 2.
  EXPECT_EQ(director.GeneratedDifficultySequence(), (std::vector<std::int32_t>{2, 2, 3, 5}));
}

struct LookupCase {
  const char* what;
  std::vector<Steps> spikes;
  std::int32_t request;
  // -1 means that the rating is not checked, for a request that nothing fits.
  std::int32_t expectedRating;
  bool warns;
};

TEST(FlowDirectorTest, TheRatingLookupTakesTheFirstSpikesOnEachSideAndTiesGoAbove) {
  // On each side of the request the first spike in catalogue order stands for that side, even if a
  // later one is nearer. With 5, 1, 3 and a request for 2, the candidates are 5 (3 away) and 1 (1
  // away), so 1 wins and the 3 is not considered. With 4, 2, 1 and a request for 3, both are 1
  // away and 4 is taken.
  const std::vector<LookupCase> cases = {
      {"exact", {{1}, {2}, {4}}, 2, 2, false},
      {"1, 2, 4 ask 3: 4 is closer than 1", {{1}, {2}, {4}}, 3, 4, false},
      {"4, 2, 1 ask 3: a tie goes above", {{4}, {2}, {1}}, 3, 4, false},
      {"5, 1, 3 ask 2: first above 5, first below 1", {{5}, {1}, {3}}, 2, 1, false},
      {"nothing above: the first below", {{2}, {1}, {0}}, 4, 2, false},
      {"0 with nothing at or below 0", {{1}, {2}}, 0, -1, true},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FlowDirectorConfig config = FixedConfig(c.spikes, 0, 1, 1, 1, 0);
    // The twin starts from the same seed and stands in for the expected state of the director's
    // generator.
    engine::SeededRandom random(8), twin(8);
    FlowDirector director(config, random);
    engine::LogCapture log;
    const DifficultySpike& spike = director.TryGetDifficultySpikeWithDifficultyRating(c.request);
    if (c.expectedRating >= 0) {
      EXPECT_EQ(spike.DifficultyRating(), c.expectedRating);
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1u : 0u);
    // Exactly one draw on every path.
    twin.NextUInt();
    // Equal next values mean both streams stand at the same place. A path that drew nothing, or
    // drew twice, would shift every later pick of a run.
    EXPECT_EQ(random.NextUInt(), twin.NextUInt());
  }
}

TEST(FlowDirectorTest, ARatingThatNothingMatchesIsWarnedAboutAndStillGivesASpike) {
  // Ratings 1 and 2 only: the configuration has a spike above 0 and can be used, but the opening
  // relief asks for 0 and finds no match.
  const FlowDirectorConfig config = FixedConfig({{1}, {2, 1}}, 0, 1, 1, 1, 0);
  engine::SeededRandom random(2);
  FlowDirector director(config, random);
  engine::LogCapture log;
  director.LoadNextDifficultySpike(true);
  // The warning does not stop the run; a spike is loaded all the same.
  ASSERT_EQ(director.GeneratedDifficultySpikes().size(), 1u);
  ASSERT_EQ(log.size(), 1u);
  const engine::LogEntry line = log.entries().front();
  EXPECT_EQ(line.type, engine::LogType::Warning);
  EXPECT_NE(line.message.find("[Flow Director]"), std::string::npos);
  EXPECT_NE(line.message.find("Could not find an appropriate difficulty spike with rating 0. You might need to "
                              "double check your config."),
            std::string::npos);
}

TEST(FlowDirectorTest, SpikesOfOneRatingAreAllPicked) {
  // Three of the four spikes rate 2; {1} must stay out.
  const FlowDirectorConfig config = FixedConfig({{2}, {0, 2}, {2, 1}, {1}}, 0, 1, 1, 1, 0);
  engine::SeededRandom random(4);
  FlowDirector director(config, random);
  std::set<std::string> seen;
  // Collected by text, so repeated picks count once and the size is the number of different
  // spikes.
  for (int i = 0; i < 60; ++i) seen.insert(director.TryGetDifficultySpikeWithDifficultyRating(2).ToString());
  EXPECT_EQ(seen.size(), 3u);
}

struct RefusedCase {
  const char* what;
  std::string json;  // the fields of the configuration
  // Start of the expected message, right after the path of the file.
  std::string field;
};

// Valid ranges, so that in the cases using them the spike list is the only thing at fault.
const std::string kRanges =
    R"("stepsBetweenDDRFluctuation": {"min": 0, "max": 1}, "DDRStepsUpRangeBeforeComingDown": {"min": 1, "max": 2},)"
    R"( "DDRStepsDownRangeBeforeGoingUp": {"min": 1, "max": 1}, "stepsBetweenReliefDRIncrements": {"min": 1, "max": 2})";

std::string ConfigText(const std::string& fields) { return R"({"type": "FlowDirectorConfig", )" + fields + "}"; }

TEST(FlowDirectorConfigTest, AFaultyConfigurationIsReportedOnceAtLoadAndNotUsed) {
  // The last case gives one range and leaves the other three out. As one error is expected, the
  // absent ranges must not be reported. The case of the spike without steps names index 1, so the
  // report has to point at the faulty entry and not at the list.
  const std::vector<RefusedCase> cases = {
      {"no spikes", R"("difficultySpikes": [], )" + kRanges, "difficultySpikes: "},
      {"missing spike list", kRanges, "difficultySpikes: "},
      {"spike without steps",
       R"("difficultySpikes": [{"deltaDifficultyDifferencesInOrder": [0, 1]}, {"deltaDifficultyDifferencesInOrder": []}], )" +
           kRanges,
       "difficultySpikes[1].deltaDifficultyDifferencesInOrder: "},
      {"nothing rated above 0",
       R"("difficultySpikes": [{"deltaDifficultyDifferencesInOrder": [0]}, {"deltaDifficultyDifferencesInOrder": [-1, 0]}], )" +
           kRanges,
       "difficultySpikes: "},
      {"range upside down",
       R"("difficultySpikes": [{"deltaDifficultyDifferencesInOrder": [0, 1]}], "stepsBetweenDDRFluctuation": {"min": 3, "max": 1})",
       "stepsBetweenDDRFluctuation: "},
  };
  engine::TypeRegistry types;
  flipride::RegisterGameplayTypes(types);
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::AssetDatabase db(types);
    engine::LogCapture log;
    // Loading still succeeds with a faulty configuration. The fault shows in the log and in
    // IsValid, and the asset can be found.
    ASSERT_TRUE(db.LoadTexts({{"assets/worlds/Bad.json", ConfigText(c.json)}}, "assets"));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    // rfind from position 0 tests for a prefix: the message must open with the path and the field.
    EXPECT_EQ(log.entries().front().message.rfind("assets/worlds/Bad.json: " + c.field, 0), 0u)
        << log.entries().front().message;
    auto* config = db.Find<FlowDirectorConfig>("Bad");
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->IsValid());
    engine::SeededRandom random(1);
    // The constructor refuses a configuration that is not valid, so a director cannot run on one.
    EXPECT_THROW(FlowDirector(*config, random), std::invalid_argument);
  }
}

// A shipped world's configuration, loaded on its own.
const FlowDirectorConfig* LoadWorldConfig(engine::AssetDatabase& db, const std::string& name) {
  const std::string path = "assets/worlds/" + name + ".json";
  std::ifstream in(std::filesystem::path(FLIPRIDE_SOURCE_DIR) / path);
  std::stringstream text;
  text << in.rdbuf();
  // The path serves both to read the file and to name the asset, which is then found by its name
  // without folder or extension. A failed load gives null, which the callers assert on.
  if (!db.LoadTexts({{path, text.str()}}, "assets")) return nullptr;
  return db.Find<FlowDirectorConfig>(name);
}

struct WorldFlow {
  const char* config;
  std::set<std::int32_t> difficulties;  // those the world's road holds chunks of
};
// The third world has no 1, so its configuration must not ask for that difficulty on any seed
// tried.
const WorldFlow kWorldFlows[] = {
    {"World0FlowDirector", {1, 2, 3, 4, 5, 6}},
    {"World1FlowDirector", {1, 2, 3, 4, 5, 6}},
    {"World2FlowDirector", {2, 3, 4, 5, 6}},
};

TEST(FlowDirectorConfigTest, TheWorldConfigurationLoadsCleanAndReachesEveryDifficulty) {
  for (const WorldFlow& world : kWorldFlows) {
    SCOPED_TRACE(world.config);
    engine::TypeRegistry types;
    flipride::RegisterGameplayTypes(types);
    engine::AssetDatabase db(types);
    // Captures from before the load until after all runs, so a warning from a lookup during the
    // runs is seen too.
    engine::LogCapture log;
    const FlowDirectorConfig* config = LoadWorldConfig(db, world.config);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(log.size(), 0u);
    ASSERT_TRUE(config->IsValid());

    std::set<std::int32_t> difficulties;
    for (int seed = 0; seed < 20; ++seed) {
      engine::SeededRandom random(seed);
      FlowDirector director(*config, random);
      LoadRun(director, 200);
      difficulties.insert(director.GeneratedDifficultySequence().begin(),
                          director.GeneratedDifficultySequence().end());
    }
    // Equality works both ways: a difficulty that is not reached fails, and so does one the world
    // has no chunks for.
    EXPECT_EQ(difficulties, world.difficulties);
    EXPECT_EQ(log.size(), 0u);  // every rating the walk and the relief ask for exists
  }
}

// Over the chunks of a typical run, each world asks for harder chunks than
// the world before it.
TEST(FlowDirectorConfigTest, EachWorldsRoadIsHarderThanThePreviousWorlds) {
  constexpr int kChunksOfARun = 12;
  double previous = 0.0;
  for (const WorldFlow& world : kWorldFlows) {
    SCOPED_TRACE(world.config);
    engine::TypeRegistry types;
    flipride::RegisterGameplayTypes(types);
    engine::AssetDatabase db(types);
    const FlowDirectorConfig* config = LoadWorldConfig(db, world.config);
    ASSERT_NE(config, nullptr);
    double sum = 0.0;
    int count = 0;
    for (int seed = 0; seed < 50; ++seed) {
      engine::SeededRandom random(seed);
      FlowDirector director(*config, random);
      LoadRun(director, kChunksOfARun);
      // Each spike of a valid configuration has at least one step, so 12 spikes give at least 12
      // entries. Those past the twelfth are left out, to compare the same stretch of road in each
      // world.
      for (int i = 0; i < kChunksOfARun; ++i) sum += director.GeneratedDifficultySequence()[static_cast<std::size_t>(i)];
      count += kChunksOfARun;
    }
    const double mean = sum / count;
    std::cout << "  " << world.config << ": mean difficulty of the first " << kChunksOfARun << " chunks " << mean
              << "\n";
    // A margin and not just an order: after a world with a mean of 2.0, the next needs more than
    // 2.3. The first is compared with 0.
    EXPECT_GT(mean, previous + 0.3);
    previous = mean;
  }
}

}  // namespace
