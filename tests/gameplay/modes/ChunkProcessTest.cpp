/*
 * Checks what is put on a chunk when it is spawned: gems according to brackets, and in endless
 * runs now and then a bonus letter. Two saved counters steer the letters, the chunks completed and
 * a target; two chunks before the target a letter is prepared, and the next chunk processed
 * carries it. Some tests hand single chunks to the process, others let the bike ride over a real
 * road so that its chunk changes move the counters. The fixture fixes every range to a single
 * value, so no result depends on chance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/EndlessModeChunkProcess.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/modes/GemChunkProcesses.h"
#include "gameplay/modes/GemSpawningExtensions.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/ports/BonusRidePorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/scoring/PickupTestSupport.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "gameplay/track/CurrencySpawner.h"

namespace flipride {
namespace {

TEST(GemBracketTest, TheFirstBracketAboveTheGemsDecidesWhichChunkCountsGetGems) {
  // A bracket holds its gem threshold, spawnX and size. The first one whose threshold lies above
  // the gems held applies, so 10 gems take the first bracket and 60 the second.
  const std::vector<GemSpawningOverride> brackets{{50, 1, 2}, {100000, 3, 4}};
  struct Case {
    const char* name;
    std::vector<GemSpawningOverride> brackets;
    std::int32_t gems;
    std::vector<bool> gemsOnCounts;  // chunk counts 0 to 7
  };
  // Gems are allowed when the remainder of the count by the size is below spawnX: with 3 and 4,
  // counts 0, 1 and 2 pass and 3 does not. Size 0 cannot divide, so there the count itself is
  // compared with spawnX. A negative size acts like its positive value.
  const Case cases[] = {
      {"10 gems: even counts", brackets, 10, {true, false, true, false, true, false, true, false}},
      {"60 gems: 3 of every 4", brackets, 60, {true, true, true, false, true, true, true, false}},
      {"beyond every threshold: the last bracket",
       brackets,
       200000,
       {true, true, true, false, true, true, true, false}},
      {"size 0: below spawnX only", {{100, 5, 0}}, 0, {true, true, true, true, true, false, false, false}},
      {"size -1: every chunk", {{100, 1, -1}}, 0, {true, true, true, true, true, true, true, true}},
      {"size -1 with spawnX 0: none", {{100, 0, -1}}, 0, {false, false, false, false, false, false, false, false}},
      {"size -3: as 3", {{100, 1, -3}}, 0, {true, false, false, true, false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GemSpawningOverride* bracket = GemSpawningExtensions::GetGemBracket(c.brackets, c.gems);
    ASSERT_NE(bracket, nullptr);
    std::vector<bool> got;
    for (std::int32_t n = 0; n < 8; ++n) got.push_back(bracket->AllowsGems(n));
    EXPECT_EQ(got, c.gemsOnCounts);
  }
  // Without brackets there is nothing to fall back on, so callers get null.
  EXPECT_EQ(GemSpawningExtensions::GetGemBracket({}, 0), nullptr);
}

TEST(GemBracketTest, EmptyBracketAndLetterListsAreRefusedAtLoad) {
  engine::TypeRegistry types;
  engine::RegisterEngineTypes(types);
  RegisterGameplayTypes(types);
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // A list left out and an empty list give the same error, so the check looks at the loaded result
  // and not at the text.
  const Case cases[] = {
      {"no brackets", R"({"type": "EndlessModeSettings", "gemBrackets": []})",
       "assets/E.json: gemBrackets: needs at least one entry"},
      {"brackets left out", R"({"type": "EndlessModeSettings"})",
       "assets/E.json: gemBrackets: needs at least one entry"},
      {"no letter templates", R"({"type": "EndlessModeChunkProcess", "bonusCurrencyPickups": []})",
       "assets/E.json: bonusCurrencyPickups: needs at least one entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new database for each case keeps the first error from being one of an earlier case.
    // Logging is off because the errors are expected.
    engine::AssetDatabase db(types);
    db.SetLogLoadErrors(false);
    EXPECT_FALSE(db.LoadTexts({{"assets/E.json", c.text}}, "assets"));
    ASSERT_FALSE(db.errors().empty());
    EXPECT_EQ(db.errors().front(), c.error);
  }
}

struct Gate : IBonusLetterGate {
  // One flag answers both unlock questions, and the cooldown never stands in the way, so a test
  // closes the gate with a single assignment.
  bool unlocked = true;
  bool IsBonusUnlocked() const override { return unlocked; }
  bool HasUnlockedBonusMode() const override { return unlocked; }
  bool IsNotOnCooldown() const override { return true; }
};

class ProcessMode : public runtest::RecordingMode {
 public:
  using RecordingMode::RecordingMode;
  // Not owned: the fixture's process is shared by every mode that SetMode makes.
  BaseChunkProcess* process = nullptr;
  BaseChunkProcess* ChunkProcess() const override { return process; }
};

// An endless run's process over a road of 10-unit chunks, every gem from
// the scene's pools.
class ChunkProcessTest : public ::testing::Test {
 protected:
  ChunkProcessTest() {
    pools.pools->Initialize();
    // With spawnX 1 and size 1 the remainder is always 0, so every chunk count gets gems unless a
    // test sets other brackets.
    settings.gemBrackets = {{100000, 1, 1}};
    settings.endlessSaveDataHandler = &scores;
    settings.revive.chunksAwayFromNextBonusLetter = 3;
    scores.CreateNewSaveData();
    // The order matters: a letter's place in the list is the number of letters held before it.
    for (const char* letter : {"B", "O", "N", "U", "S"}) {
      letters.push_back(
          pickuptest::PickupTemplate(std::string("Letter_") + letter, &controller, 1, CurrencyType::Bonus));
      process.bonusCurrencyPickups.emplace_back(letters.back());
    }
    // Both ends of each range are equal, which makes the drawn distance certain: 6 chunks to the
    // first letter and 9 to each later one.
    process.bonusLetterSpawns = {{6, 6}, {9, 9}, {9, 9}, {9, 9}, {9, 9}};
    // The distances for offering the same letter again, 3 chunks for the first one; they differ
    // from the ranges above so that a test can tell which was used.
    process.bonusLetterRespawns = {3, 4, 4, 4, 4};
    process.runState = &run.state;
    process.endlessModeSettings = &settings;
    // The process is enabled once its references are set, and before a mode or the run uses it.
    process.Enable();
    controller.runState = &run.state;
    SetMode(RunMode::Endless);
    manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    run.state.Initialize(manager);
  }

  void SetMode(RunMode runMode) {
    auto mode = std::make_shared<ProcessMode>("Mode", nullptr, runMode);
    mode->process = &process;
    run.state.SetNewMode(mode);
  }

  // A chunk template with one gem line per entry of `lines`.
  TrovikChunk* Template(const std::string& name, ChunkType type, std::vector<int> lines = {2}) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    auto* chunk = root->AddComponent<TrovikChunk>();
    chunk->type = type;
    auto* layout = root->AddComponent<ChunkLayout>();
    layout->road.emplace_back().points = {{0.0f, 0.0f}, {10.0f, 0.0f}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The reference stays valid while this line is filled, because the next line is appended
      // only in the following round.
      std::vector<engine::Vector2>& line = layout->gems.emplace_back();
      // Points lie one unit apart and each line one unit above the last, so {2, 3} gives five
      // separate points, ending at (3, 2).
      for (int p = 0; p < lines[i]; ++p) line.push_back({1.0f + static_cast<float>(p), 1.0f + static_cast<float>(i)});
    }
    // Called last, since the lines have to be complete before the layout is built from them.
    layout->Build();
    return chunk;
  }

  TrovikChunk* Instance(TrovikChunk* chunkTemplate) { return engine::Instantiate(*chunkTemplate, nullptr); }

  // The road's manager, with the start chunk and the chunks ahead laid.
  RoadChunkManager* Road(const std::vector<TrovikChunk*>& chunks, RoadChunkManager* made = nullptr) {
    // A test may pass in a manager it made itself, to attach listeners before the first chunk is
    // laid.
    road = made ? made : world.MakeManager<RoadChunkManager>();
    road->runstate = &run.state;
    road->activeChunksAhead = 2;
    road->SetChunkSpawnTarget(world.Target(0.0f));
    road->Initialize();
    // The game manager has to know the road before chunks are laid, because the process can ask
    // for it while it fills them.
    manager->roadChunkManager = road;
    road->SetChunkCollection(&world.Collection(chunks));
    road->InitializeStartChunk();
    road->InitializeNonStartChunks();
    return road;
  }

  // Rides into the next chunk.
  void NextChunk() {
    const std::int32_t index = road->CurrentChunkIndex();
    // The target goes half a unit past the current chunk's end, and the frames that follow let the
    // road notice. The loop stops at the first change, so a call moves on by exactly one chunk.
    world.Target(chunktest::EndOf(*road->CurrentChunk()).x + 0.5f);
    for (int i = 0; i < 20 && road->CurrentChunkIndex() == index; ++i) world.engine.StepFrame();
    // A failure here ends only this helper; the calling test goes on.
    ASSERT_EQ(road->CurrentChunkIndex(), index + 1);
  }

  // Lists the gems the chunk took from the pools. Letters are not among them, which is why a chunk
  // with five points can show four gems and one letter.
  static std::vector<CurrencyPickup*> PickupsOn(const TrovikChunk& chunk) {
    std::vector<CurrencyPickup*> out;
    for (const engine::Ref<engine::Component>& gem : chunk.pooledCurrency) {
      if (auto* pickup = dynamic_cast<CurrencyPickup*>(gem.Get())) out.push_back(pickup);
    }
    return out;
  }

  static std::vector<CurrencyPickup*> LettersOn(const TrovikChunk& chunk) {
    std::vector<CurrencyPickup*> out;
    // Letters are searched among the chunk's children and told from gems by their currency type.
    for (CurrencyPickup* p : chunk.gameObject()->GetComponentsInChildren<CurrencyPickup>()) {
      if (p->currencyType == CurrencyType::Bonus) out.push_back(p);
    }
    return out;
  }

  void SetCounters(std::int32_t current, std::int32_t target) {
    scores.ResetChunksForBonusLetter();
    // The counter can only be raised one chunk at a time, so it is reset and then counted up to
    // the wanted value.
    for (std::int32_t i = 0; i < current; ++i) scores.CompleteChunkForBonusLetter();
    scores.SetChunksCompleteTargetForBonusLetter(target);
  }

  chunktest::ChunkWorld world;
  runtest::RunRig run;
  PickupController controller;
  pickuptest::Pools pools{&controller, 40};
  EndlessModeSettings settings;
  EndlessModeSaveDataHandler scores;
  EndlessModeChunkProcess process;
  std::vector<CurrencyPickup*> letters;
  GameManager* manager = nullptr;
  RoadChunkManager* road = nullptr;
  Gate gate;
  ScopedPort<IBonusLetterGate> gatePort{&gate};
};

TEST_F(ChunkProcessTest, StartAndFinishChunksGetNothingNormalAndSpecialOnesAGemOnEverySpawnPoint) {
  Road({Template("S", ChunkType::Start)});
  // Two chunks before the target, so a letter becomes due as soon as a normal chunk is processed.
  SetCounters(4, 6);
  struct Case {
    ChunkType type;
    std::size_t gems;
  };
  for (const Case c : {Case{ChunkType::Start, 0}, Case{ChunkType::Finish, 0}, Case{ChunkType::Normal, 5},
                       Case{ChunkType::Special, 5}}) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.type)));
    // Cleared for each case, or the letter made due by the normal chunk would land on the special
    // one.
    process.shouldSpawnLetter = false;
    TrovikChunk* chunk = Instance(Template("C", c.type, {2, 3}));
    process.ProcessSpawnedChunk(*chunk);
    EXPECT_EQ(PickupsOn(*chunk).size(), c.gems);
    EXPECT_TRUE(LettersOn(*chunk).empty());
    if (c.gems > 0) {
      EXPECT_EQ(PickupsOn(*chunk)[0]->transform()->position(), chunk->currencySpawners[0]->WorldSpawnPoints()[0]);
      EXPECT_EQ(PickupsOn(*chunk)[0]->gainOnPickup, 1);
    }
  }
  SoftCurrencyChunkProcess softOnly;
  BonusModeChunkProcess bonus;
  for (ChunkType type : {ChunkType::Start, ChunkType::Finish}) {
    TrovikChunk* chunk = Instance(Template("C", type, {2}));
    softOnly.ProcessSpawnedChunk(*chunk);
    EXPECT_TRUE(PickupsOn(*chunk).empty());
    // The same chunk is used again: the first process left it empty, so both gems come from this
    // one.
    bonus.ProcessSpawnedChunk(*chunk);
    EXPECT_EQ(PickupsOn(*chunk).size(), 2u) << "the bonus ride's process fills every chunk";
  }
}

TEST_F(ChunkProcessTest, TheGemGateCountsTheBikesChunkChangesNotTheChunksPlace) {
  // Spawns on even counts only, so the gate's answer changes with every chunk change.
  settings.gemBrackets = {{100000, 1, 2}};
  // Without the bonus no letter can take the place of a gem and spoil the counts.
  gate.unlocked = false;
  TrovikChunk* a = Template("A", ChunkType::Normal);
  Road({Template("S", ChunkType::Start), a});
  std::vector<std::size_t> gems;
  for (int change = 0; change < 5; ++change) {
    // The copy is not part of the road and its place is the same each time. What changes between
    // the rounds is the number of changes the bike has made, so 0, 2 and 4 give gems.
    TrovikChunk* chunk = Instance(a);
    process.ProcessSpawnedChunk(*chunk);
    gems.push_back(PickupsOn(*chunk).size());
    NextChunk();
  }
  EXPECT_EQ(gems, (std::vector<std::size_t>{2, 0, 2, 0, 2}));
}

TEST_F(ChunkProcessTest, ALetterIsPreparedTwoChunksBeforeItsTargetAndPlacedOnTheLastPointOfTheNextChunk) {
  Road({Template("S", ChunkType::Start)});
  SetCounters(4, 6);
  TrovikChunk* first = Instance(Template("First", ChunkType::Normal, {2, 3}));
  // With 6 - 4 = 2 chunks to go, this chunk only prepares the letter. The road is also told to
  // bring a chunk with spawners next, so that the letter finds a point.
  process.ProcessSpawnedChunk(*first);
  EXPECT_TRUE(process.shouldSpawnLetter);
  EXPECT_TRUE(road->SpawnNextChunkWithSpawners);
  EXPECT_TRUE(LettersOn(*first).empty());
  EXPECT_EQ(PickupsOn(*first).size(), 5u);

  TrovikChunk* second = Instance(Template("Second", ChunkType::Normal, {2, 3}));
  process.ProcessSpawnedChunk(*second);
  const std::vector<CurrencyPickup*> placed = LettersOn(*second);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->gameObject()->name(), "Letter_B(Clone)");
  // Second line, third point: the last of the chunk's five, so four gems remain.
  EXPECT_EQ(placed[0]->transform()->position(), second->currencySpawners[1]->WorldSpawnPoints()[2]);
  EXPECT_EQ(PickupsOn(*second).size(), 4u) << "the other points carry gems";
  EXPECT_FALSE(process.shouldSpawnLetter);
  // The target becomes the re-offer distance of the same letter.
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 3);
  EXPECT_EQ(scores.ChunksCompleteCurrentForBonusLetter(), 0);
  EXPECT_EQ(process.letterSpawnedChunk, 0);
  EXPECT_TRUE(process.CurrentlySpawnedLetter());
  // The revive offer's question: a letter on the road is near at any distance.
  EXPECT_TRUE(process.IsLetterNearby(0));
  // Taking the letter off the road by hand makes the distance count again: 3 - 0 = 3 chunks. The
  // limit is inclusive, so 2 says no and 3 says yes.
  process.letterSpawnedChunk = -1;
  EXPECT_EQ(process.ChunksFromNextBonusLetter(), 3);
  EXPECT_FALSE(process.IsLetterNearby(2));
  EXPECT_TRUE(process.IsLetterNearby(3));
}

TEST_F(ChunkProcessTest, TheLetterPlacedFollowsTheLettersAlreadyHeld) {
  struct Case {
    std::int32_t held;
    std::int32_t k;
    std::size_t index;
  };
  // The index is held plus k, wrapped round at five: 4 + 1 gives the first letter again and 3 + 3
  // the second.
  for (const Case c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{4, 1, 0}, Case{3, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << c.held << " held, k " << c.k);
    // Clears the letters of the previous case; the amounts would otherwise add up.
    run.state.RunResetStats();
    run.state.StatTracker()->AddBonusLetterCurrency(c.held);
    EXPECT_EQ(process.GetNextBonusCurrencyPickup(c.k), letters[c.index]);
  }
}

TEST_F(ChunkProcessTest, AChunkWithoutSpawnersForADueLetterLogsAndKeepsTheLetterDue) {
  Road({Template("S", ChunkType::Start)});
  SetCounters(4, 6);
  process.shouldSpawnLetter = true;
  // No lines means no spawners, so there is no point that could take the letter.
  TrovikChunk* bare = Instance(Template("Bare", ChunkType::Normal, {}));
  engine::LogCapture logs;
  process.ProcessSpawnedChunk(*bare);
  EXPECT_TRUE(
      logs.Contains("[EndlessChunkProcess] No available currency spawners to spawn a bonus letter in chunk: "
                    "Bare(Clone)"));
  // The target stays at 6. Had the letter counted as placed, it would be the re-offer distance of
  // 3.
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 6);
  EXPECT_FALSE(process.didSpawn);
}

TEST_F(ChunkProcessTest, ALetterLeftOnTheRoadIsOfferedAgainAfterItsReOfferDistanceInTheNextRun) {
  TrovikChunk* a = Template("A", ChunkType::Normal);
  Road({Template("S", ChunkType::Start), a});
  run.state.StartRun();
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 6) << "a first target from the first letter's range";
  SetCounters(4, 6);
  // As above, the first chunk prepares the letter and the second carries it.
  process.ProcessSpawnedChunk(*Instance(a));
  TrovikChunk* withLetter = Instance(a);
  process.ProcessSpawnedChunk(*withLetter);
  ASSERT_EQ(LettersOn(*withLetter).size(), 1u);
  run.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 3);
  EXPECT_EQ(scores.ChunksCompleteCurrentForBonusLetter(), 0);

  // The next run: the change into index 1 does not count, and a chunk
  // spawned at a change is processed before the change is counted. The
  // first chunk processed at 1 of 3 prepares the letter; the next one
  // carries it.
  SetMode(RunMode::Endless);
  // The old road goes first, and the frame lets the destruction take effect before a new road is
  // made.
  engine::Object::Destroy(road->gameObject());
  world.engine.StepFrame();
  struct Spawned {
    std::int32_t counter;
    std::size_t letters;
  };
  std::vector<Spawned> spawned;
  road = world.MakeManager<RoadChunkManager>();
  // Attached before Road lays anything, so the start chunk and the first chunks ahead are recorded
  // too.
  road->TrovikChunkSpawned.AddListener(ZK::Callback<TrovikChunk*>::Bind(this, [&](TrovikChunk* chunk) {
    // Read after the process ran: a placed letter has reset the counter.
    spawned.push_back({scores.ChunksCompleteCurrentForBonusLetter(), LettersOn(*chunk).size()});
  }));
  Road({Template("S", ChunkType::Start), a}, road);
  run.state.StartRun();
  // The saved target survives the new start; a fresh one would be 6 again.
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 3);
  NextChunk();
  EXPECT_EQ(scores.ChunksCompleteCurrentForBonusLetter(), 0);
  for (int i = 0; i < 4; ++i) NextChunk();
  // The size stands for not found. The loop ends at the first chunk that saw a count of 1 or more,
  // which at 3 - 1 = 2 to go is the one that prepares the letter.
  std::size_t prepared = spawned.size();
  for (std::size_t i = 0; i < spawned.size() && prepared == spawned.size(); ++i) {
    if (spawned[i].counter >= 1) prepared = i;
  }
  // The chunk after it must exist as well, since that is the one expected to carry the letter.
  ASSERT_LT(prepared + 1, spawned.size());
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "chunk " << i << " spawned at " << spawned[i].counter);
    EXPECT_EQ(spawned[i].letters, i == prepared + 1 ? 1u : 0u);
  }
}

TEST_F(ChunkProcessTest, ALetterPickedUpGivesAFreshDistanceFromTheNextLettersRange) {
  Road({Template("S", ChunkType::Start)});
  run.state.StartRun();
  SetCounters(4, 6);
  // Pretends that a letter lies on the road, so that picking one up has something to clear.
  process.letterSpawnedChunk = 0;
  // The pickup goes through the controller, as in play. One letter is then held, so the distance
  // comes from the second range, 9.
  controller.ProcessCurrencyPickup(CurrencyType::Bonus, 1);
  EXPECT_EQ(process.letterSpawnedChunk, -1);
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 9);
  EXPECT_EQ(scores.ChunksCompleteCurrentForBonusLetter(), 0);
  run.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), 9) << "nothing near: the distance stays";
}

TEST_F(ChunkProcessTest, ACompleteSetSetsNoTargetAndPlacesNoLetter) {
  Road({Template("S", ChunkType::Start)});
  run.state.StartRun();
  // Five letters complete the set, and at that the target becomes -1, which stands for none.
  run.state.StatTracker()->AddBonusLetterCurrency(5);
  EXPECT_EQ(scores.ChunksCompleteTargetForBonusLetter(), -1);
  EXPECT_TRUE(process.CollectedAllBonusRideLetters());
  EXPECT_FALSE(process.CanSpawnLetter());
  EXPECT_EQ(process.ChunksFromNextBonusLetter(), EndlessModeChunkProcess::NO_LETTER_NEAR);
  // Counters that would make a letter due at once, so the complete set is the only thing that
  // holds it back.
  SetCounters(0, 1);
  TrovikChunk* chunk = Instance(Template("C", ChunkType::Normal));
  process.ProcessSpawnedChunk(*chunk);
  EXPECT_FALSE(process.shouldSpawnLetter);
  EXPECT_TRUE(LettersOn(*chunk).empty());
}

TEST_F(ChunkProcessTest, OtherModesNeverAdvanceTheCountersNorGetLetters) {
  for (RunMode mode : {RunMode::TimedLevel, RunMode::ScoreShowdownEndless}) {
    SCOPED_TRACE(std::string(engine::EnumToName(mode)));
    SetMode(mode);
    // The second mode needs a road of its own; in the first round there is none yet to remove.
    if (road) engine::Object::Destroy(road->gameObject());
    TrovikChunk* a = Template("A", ChunkType::Normal);
    Road({Template("S", ChunkType::Start), a});
    run.state.StartRun();
    // Set after the start, so that nothing the start does to the counters can hide a change made
    // by riding.
    SetCounters(4, 6);
    for (int i = 0; i < 4; ++i) NextChunk();
    // Still 4 after four chunk changes, and although 4 of 6 would make a letter due in an endless
    // run, none lies on the road.
    EXPECT_EQ(scores.ChunksCompleteCurrentForBonusLetter(), 4);
    for (const engine::Ref<Chunk>& chunk : road->ActiveChunks()) {
      if (const auto* trovik = dynamic_cast<const TrovikChunk*>(chunk.Get())) {
        EXPECT_TRUE(LettersOn(*trovik).empty());
      }
    }
    // Ends the run, so that the next round sets its mode on a finished one.
    run.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  }
}

}  // namespace
}  // namespace flipride
