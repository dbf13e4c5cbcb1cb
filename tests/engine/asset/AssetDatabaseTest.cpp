/*
 * Checks how the asset database turns JSON, from a folder or from texts in memory, into typed
 * assets with their references set, and how it reports what it cannot read. The first group of
 * tests loads whole batches and looks at values, names, addresses and error messages. The second
 * starts asynchronous loads by address, which finish when the headless engine steps a frame, so
 * the tests check the state before and after each step. The fixture registers the test types
 * before every test, since a load finds a class by the "type" string in the JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/AssetTestTypes.h"
#include "engine/asset/Prefab.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace assettest {
namespace {

using engine::AssetDatabase;
using engine::AssetLoadOperation;

class AssetDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes(engine::TypeRegistry::Global());
    // The list is static and outlives a test, so names from an earlier test would otherwise spoil
    // the comparison of the load order.
    WorldSettings::loadedOrder().clear();
  }

  // Declared first and therefore destroyed last, after the database whose pending loads finish on
  // its frames.
  engine::HeadlessEngine engine_;
  engine::LogCapture log_;
  AssetDatabase db_;
};

TEST_F(AssetDatabaseTest, LoadsFolderWithValuesAndReferences) {
  ASSERT_TRUE(db_.LoadFolder(DataDir() + "/assets")) << (db_.errors().empty() ? "" : db_.errors().front());

  auto* t = db_.Get<TuningSettings>("Tuning");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->sourcePath(), "assets/tuning/Tuning.json");
  EXPECT_EQ(t->typeName(), "TuningSettings");
  // This value, 65535 and 4294967295 are limits of their field types, so a conversion through a
  // narrower or wrongly signed type would show.
  EXPECT_EQ(t->tiny, -128);
  EXPECT_EQ(t->port, 65535);
  EXPECT_EQ(t->count, 42);
  // This is 2^53 + 1, which a double cannot hold; a number read by way of a double would come out
  // as 9007199254740992.
  EXPECT_EQ(t->big, 9007199254740993LL);
  EXPECT_EQ(t->mask, 4294967295u);
  EXPECT_FLOAT_EQ(t->speed, 2.5f);
  EXPECT_DOUBLE_EQ(t->precise, 0.125);
  EXPECT_TRUE(t->enabled);
  EXPECT_EQ(t->title, "Main tuning");
  EXPECT_EQ(t->difficulty, Difficulty::Hard);
  // Flags combine by bits: Endless (1) and Seeded (4) give 5.
  EXPECT_EQ(static_cast<std::uint32_t>(t->modes), 5u);
  EXPECT_EQ(t->unnamed, Unnamed::One);
  EXPECT_EQ(t->gears, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(t->weights[1], 0.25f);
  EXPECT_FLOAT_EQ(t->range.min, -1.0f);
  ASSERT_EQ(t->ranges.size(), 2u);
  EXPECT_FLOAT_EQ(t->ranges[0].max, 1.0f);  // absent keys keep the default
  EXPECT_FLOAT_EQ(t->ranges[1].max, 5.0f);
  EXPECT_EQ(t->offset, engine::Vector2(1.5f, -2.0f));
  EXPECT_EQ(t->spawn, engine::Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(t->tint.r, 1.0f);
  EXPECT_NEAR(t->tint.a, 128.0f / 255.0f, 1e-6);
  ASSERT_EQ(t->curve.keys.size(), 2u);
  EXPECT_FLOAT_EQ(t->curve.keys[1].value, 2.0f);
  EXPECT_TRUE(std::isinf(t->curve.keys[1].inTangent));
  ASSERT_TRUE(t->limit.has_value());
  EXPECT_EQ(*t->limit, 7);
  ASSERT_EQ(t->processes.size(), 3u);
  auto* gem = dynamic_cast<GemProcess*>(t->processes[0].get());
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->gems, 3);
  EXPECT_FLOAT_EQ(gem->weight, 2.0f);
  auto* letters = dynamic_cast<LetterProcess*>(t->processes[1].get());
  ASSERT_NE(letters, nullptr);
  EXPECT_EQ(letters->letters, "BONUS");
  // An empty entry keeps its place in the list as a null pointer.
  EXPECT_EQ(t->processes[2], nullptr);
  EXPECT_EQ(t->prices.at("large"), 100);

  // References by name, by address, and back again (a cycle).
  auto* w1 = db_.Get<WorldSettings>("World1");
  auto* w2 = db_.Get<WorldSettings>("SecondWorld");
  ASSERT_NE(w1, nullptr);
  ASSERT_NE(w2, nullptr);
  // An address is the file's path below the loaded folder, without the extension. It works even
  // though this asset goes by the name SecondWorld, and both ways give the same object.
  EXPECT_EQ(db_.Find("worlds/World2"), w2);
  EXPECT_EQ(t->world.Get(), w1);
  ASSERT_EQ(t->worlds.size(), 3u);
  EXPECT_EQ(t->worlds[0].Get(), w1);
  EXPECT_EQ(t->worlds[1].Get(), w2);
  EXPECT_FALSE(t->worlds[2]);
  EXPECT_EQ(w1->tuning.Get(), t);

  // OnLoaded runs after every reference of the load is set, in file order.
  EXPECT_TRUE(w1->tuningSetWhenLoaded);
  // Only two names are listed because WorldSettings alone records the call among the test types.
  EXPECT_EQ(WorldSettings::loadedOrder(), (std::vector<std::string>{"World1", "SecondWorld"}));

  // Inline assets beside named ones; they are owned by the database too.
  auto* core = db_.Get<RootConfig>("Core");
  ASSERT_NE(core, nullptr);
  ASSERT_EQ(core->serviceCreators.size(), 3u);
  EXPECT_EQ(core->serviceCreators[0].Get(), db_.Find("Sound"));
  ASSERT_TRUE(core->serviceCreators[1]);
  // An inline asset without a name is named after its owner and its place there; the next entry
  // shows that a name of its own wins.
  EXPECT_EQ(core->serviceCreators[1]->name(), "Core/serviceCreators[1]");
  EXPECT_FLOAT_EQ(static_cast<SoundCreator*>(core->serviceCreators[1].Get())->volume, 0.5f);
  EXPECT_EQ(core->serviceCreators[2]->name(), "QuietSound");
  // The search takes the abstract base type and counts the inline creators as well as the one with
  // its own file.
  EXPECT_EQ(db_.FindAll<BaseCreator>().size(), 3u);

  // Wrong type by name: null with an error line.
  log_.Clear();
  EXPECT_EQ(db_.Get<WorldSettings>("Tuning"), nullptr);
  EXPECT_TRUE(log_.Contains("is a TuningSettings, not a WorldSettings"));
}

TEST_F(AssetDatabaseTest, PrefabAssetGivesTemplateWithWiredComponents) {
  ASSERT_TRUE(db_.LoadFolder(DataDir() + "/assets"));
  auto* prefab = db_.Get<engine::Prefab>("Coin");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* root = prefab->root();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->isTemplate());
  EXPECT_EQ(root->layer(), 3);
  auto* mover = root->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  // A reference inside the prefab leads to the template's own component; here the mover is its own
  // partner. The world below is an asset outside the prefab, shared and not copied.
  EXPECT_EQ(mover->partner.Get(), mover);
  ASSERT_TRUE(mover->target);
  EXPECT_EQ(mover->target->gameObject()->name(), "Sparkle");
  EXPECT_EQ(mover->world.Get(), db_.Find("World1"));
  EXPECT_EQ(mover->awakeCount, 0);  // templates never wake
}

// Each kind of error names the file and the field path.
TEST_F(AssetDatabaseTest, ErrorsNameFileAndFieldPath) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each text is loaded as assets/Bad.json beside a good assets/Other.json. The expected string is
  // only a part of the message, so many entries leave out the file name. Paths join fields with
  // dots and list places with brackets, as in "ranges[1].max", where the first, empty range is
  // fine and the second holds the bad value.
  const Case cases[] = {
      {R"({"type":"TuningSettings","id":"x","speedd":1})", "assets/Bad.json: speedd: unknown field"},
      {R"({"type":"TuningSettings","id":"x","count":"many"})",
       "assets/Bad.json: count: expected a whole number, got a string"},
      {R"({"type":"TuningSettings","id":"x","count":1.5})", "count: expected a whole number, got 1.5"},
      {R"({"type":"TuningSettings","id":"x","tiny":300})", "tiny: number 300 is out of range (-128 to 127)"},
      {R"({"type":"TuningSettings","id":"x","port":-1})", "port: number -1 is out of range (0 to 65535)"},
      {R"({"type":"TuningSettings","id":"x","count":3000000000})", "count: number 3000000000 is out of range"},
      {R"({"type":"TuningSettings","id":"x","speed":1e39})", "speed: number 1e+39 is out of range for a float"},
      {R"({"type":"TuningSettings","id":"x","enabled":1})", "enabled: expected true or false, got a number"},
      {R"({"type":"TuningSettings","id":"x","ranges":[{},{"max":"big"}]})",
       "ranges[1].max: expected a number, got a string"},
      {R"({"type":"TuningSettings","id":"x","range":{"min":0,"mid":1}})", "range.mid: unknown field"},
      {R"({"type":"TuningSettings","id":"x","gears":{"a":1}})", "gears: expected an array, got an object"},
      {R"({"type":"TuningSettings","id":"x","weights":[1,2]})", "weights: expected 3 values, got 2"},
      {R"({"type":"TuningSettings","id":"x","offset":[1]})", "offset: expected 2 to 2 numbers, got 1"},
      {R"({"type":"TuningSettings","id":"x","tint":"red"})", "tint: \"red\" is not a colour"},
      {R"({"type":"TuningSettings","id":"x","difficulty":"Insane"})",
       "difficulty: unknown Difficulty value \"Insane\""},
      {R"({"type":"TuningSettings","id":"x","difficulty":7})", "difficulty: 7 is not a value of Difficulty"},
      {R"({"type":"TuningSettings","id":"x","modes":"Endless|Daily"})", "modes: unknown ModeBits value \"Daily\""},
      {R"({"type":"TuningSettings","id":"x","unnamed":"One"})", "unnamed: expected a number, got a string"},
      {R"({"type":"TuningSettings","id":"x","processes":[{"type":"Foo"}]})", "processes[0].type: unknown type \"Foo\""},
      {R"({"type":"TuningSettings","id":"x","processes":[{"type":"SoundCreator"}]})",
       "processes[0].type: \"SoundCreator\" is not a kind of BaseProcess"},
      {R"({"type":"TuningSettings","id":"x","processes":[{"gems":1}]})",
       "processes[0]: missing \"type\": which BaseProcess is meant"},
      {R"({"type":"TuningSettings","id":"x","processes":[{"type":"GemProcess","letters":"A"}]})",
       "processes[0].letters: unknown field"},
      {R"({"type":"TuningSettings","id":"x","world":"Nowhere"})",
       "world: dangling reference: no asset named \"Nowhere\""},
      {R"({"type":"TuningSettings","id":"x","worlds":["Other"]})",
       "worlds[0]: asset \"Other\" is a SoundCreator, not a WorldSettings"},
      {R"({"type":"TuningSettings","id":"x","world":{"ref":"w"}})",
       "world: an asset is referenced by its name, not by {\"ref\": ...}"},
      {R"({"type":"TuningSettings","id":"x","world":3})", "world: expected an asset name or null, got a number"},
      {R"({"type":"TuningSettings","id":"x","runtimeCounter":3})",
       "runtimeCounter: run-time state, cannot be configured"},
      {R"({"type":"TuningSettings"})", "assets/Bad.json: id: missing required field"},
      {R"({"type":"Foo"})", "assets/Bad.json: type: unknown type \"Foo\""},
      {R"({"type":"Mover"})", "type: \"Mover\" is not an asset type"},
      {R"({"id":"x"})", "assets/Bad.json: type: missing"},
      {R"({"type":"RootConfig","serviceCreators":["Other",{"type":"SoundCreator"},{"type":"Foo"}]})",
       "assets/Bad.json: serviceCreators[2].type: unknown type \"Foo\""},
      {R"({"type":"RootConfig","serviceCreators":[{"type":"TuningSettings","id":"y"}]})",
       "serviceCreators[0].type: a TuningSettings is not a BaseCreator"},
      {R"({"type":"TuningSettings","id":"x",)", "assets/Bad.json: invalid JSON: parse error at line 1"},
      {R"([1, 2])", "assets/Bad.json: an asset file holds one JSON object, not an array"},
      {R"({"type":"SoundCreator","name":"Other"})", "name: asset name \"Other\" is already used by assets/Other.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new database for each case keeps the error list and the count to this text alone, and
    // leaves the name Other free to be loaded again.
    AssetDatabase db;
    log_.Clear();
    EXPECT_FALSE(
        db.LoadTexts({{"assets/Other.json", R"({"type":"SoundCreator"})"}, {"assets/Bad.json", c.text}}, "assets"));
    // Looks through all the errors, since the expected one need not come first.
    bool found = false;
    for (const auto& e : db.errors()) found = found || e.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << "errors: " << (db.errors().empty() ? "(none)" : db.errors().front());
    // Errors go to the log as well as to the list, and the log was cleared for this case.
    EXPECT_TRUE(log_.Contains(c.expected));
    // A failed load adds nothing, not even the good file beside it.
    EXPECT_EQ(db.count(), 0);
  }
}

TEST_F(AssetDatabaseTest, FailedLoadKeepsEarlierAssets) {
  ASSERT_TRUE(db_.LoadTexts({{"a/One.json", R"({"type":"SoundCreator"})"}}, "a"));
  // A string in the whole-number field index makes this batch fail. The earlier batch was complete
  // by then, so One must stay.
  EXPECT_FALSE(db_.LoadTexts({{"a/Two.json", R"({"type":"WorldSettings","index":"x"})"}}, "a"));
  EXPECT_EQ(db_.count(), 1);
  EXPECT_NE(db_.Find("One"), nullptr);
  // A later load may refer to assets of an earlier one.
  EXPECT_TRUE(db_.LoadTexts({{"a/Three.json", R"({"type":"RootConfig","serviceCreators":["One"]})"}}, "a"));
  EXPECT_EQ(db_.Get<RootConfig>("Three")->serviceCreators[0].Get(), db_.Find("One"));
}

TEST_F(AssetDatabaseTest, MissingFolderIsOneError) {
  EXPECT_FALSE(db_.LoadFolder(DataDir() + "/no-such-folder"));
  ASSERT_EQ(db_.errors().size(), 1u);
  EXPECT_NE(db_.errors()[0].find("asset folder not found"), std::string::npos);
}

TEST_F(AssetDatabaseTest, DestroyingAnAssetIsRefused) {
  ASSERT_TRUE(db_.LoadTexts({{"a/One.json", R"({"type":"SoundCreator"})"}}, "a"));
  engine::Ref<engine::Asset> ref(db_.Find("One"));
  // The refusal is a log line, not an exception, and the object lives on: the Ref still tests
  // true.
  engine::Object::DestroyImmediate(ref.Get());
  EXPECT_TRUE(ref);
  EXPECT_TRUE(log_.Contains("Destroying assets is not permitted"));
}

// ---- loads by address ----

class AddressLoadTest : public AssetDatabaseTest {
 protected:
  void SetUp() override {
    // Must come first, because it registers the types that the texts below name.
    AssetDatabaseTest::SetUp();
    ASSERT_TRUE(db_.LoadTexts(
        {{"a/worlds/W.json", R"({"type":"WorldSettings","index":4})"}, {"a/Sound.json", R"({"type":"SoundCreator"})"}},
        "a"));
  }
};

TEST_F(AddressLoadTest, CompletesOnALaterFrameAndCountsDown) {
  int calls = 0;
  // The asset is already in the database, yet the load does not finish within the call. That
  // leaves time to add a listener before the result arrives.
  auto handle = db_.LoadAssetAsync<WorldSettings>("worlds/W");
  handle.Completed([&](engine::AssetLoadHandle<WorldSettings> h) {
    ++calls;
    EXPECT_EQ(h.result()->index, 4);
  });
  // The same asset, this time by name. The two requests are counted separately, although they end
  // with the same object.
  auto second = db_.LoadAssetAsync<WorldSettings>("W");
  EXPECT_FALSE(handle.isDone());
  EXPECT_EQ(handle.result(), nullptr);
  EXPECT_EQ(db_.pendingLoadCount(), 2);

  engine_.StepFrame();
  EXPECT_TRUE(handle.isDone());
  EXPECT_EQ(handle.status(), AssetLoadOperation::Status::Succeeded);
  EXPECT_EQ(handle.result(), db_.Find("W"));
  EXPECT_EQ(second.result(), handle.result());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(db_.pendingLoadCount(), 0);

  // A listener added after completion runs at once; further frames call nobody again.
  int late = 0;
  handle.Completed([&](engine::AssetLoadHandle<WorldSettings>) { ++late; });
  EXPECT_EQ(late, 1);
  engine_.StepFrames(3);
  EXPECT_EQ(calls, 1);

  // Releasing gives up the handle, not the asset: the handle turns invalid and yields null, while
  // the database still finds W.
  db_.Release(handle);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(handle.result(), nullptr);
  EXPECT_NE(db_.Find("W"), nullptr);
}

TEST_F(AddressLoadTest, LoadStartedDuringAFrameFinishesOnTheNext) {
  int startFrame = 0;
  int doneFrame = 0;
  auto first = db_.LoadAssetAsync<WorldSettings>("W");
  // Runs inside the first StepFrame(), so the load it starts has to wait for the next one.
  // Finishing it in the same frame would let a chain of loads run on without a frame passing.
  first.Completed([&](engine::AssetLoadHandle<WorldSettings>) {
    startFrame = engine::Time::frameCount();
    // This handle is local and is gone when the listener returns; the load and its own listener
    // carry on without it.
    auto next = db_.LoadAssetAsync<SoundCreator>("Sound");
    next.Completed([&](engine::AssetLoadHandle<SoundCreator>) { doneFrame = engine::Time::frameCount(); });
  });
  engine_.StepFrame();
  EXPECT_GT(startFrame, 0);
  EXPECT_EQ(doneFrame, 0);
  EXPECT_EQ(db_.pendingLoadCount(), 1);
  engine_.StepFrame();
  EXPECT_EQ(doneFrame, startFrame + 1);
  EXPECT_EQ(db_.pendingLoadCount(), 0);
}

TEST_F(AddressLoadTest, FailuresFinishTooAndCountDown) {
  auto missing = db_.LoadAssetAsync<WorldSettings>("worlds/Nope");
  // The address exists but holds another type. This fails just like a missing address, only with a
  // different message.
  auto wrongType = db_.LoadAssetAsync<WorldSettings>("Sound");
  bool missingCalled = false;
  missing.Completed([&](engine::AssetLoadHandle<WorldSettings> h) {
    missingCalled = true;
    EXPECT_EQ(h.status(), AssetLoadOperation::Status::Failed);
  });
  EXPECT_EQ(db_.pendingLoadCount(), 2);
  engine_.StepFrame();
  EXPECT_TRUE(missingCalled);
  EXPECT_EQ(missing.result(), nullptr);
  EXPECT_EQ(missing.error(), "No asset at address \"worlds/Nope\"");
  EXPECT_EQ(wrongType.status(), AssetLoadOperation::Status::Failed);
  EXPECT_EQ(wrongType.error(), "Asset at address \"Sound\" is a SoundCreator, not a WorldSettings");
  // Failed loads leave the count too. Otherwise code waiting for zero would never go on after a
  // failure.
  EXPECT_EQ(db_.pendingLoadCount(), 0);
  EXPECT_TRUE(log_.Contains("No asset at address \"worlds/Nope\""));
}

TEST_F(AddressLoadTest, ReleasedPendingLoadCallsNobody) {
  bool called = false;
  auto handle = db_.LoadAssetAsync<WorldSettings>("W");
  handle.Completed([&](engine::AssetLoadHandle<WorldSettings>) { called = true; });
  // Released before any frame has run: the count drops at once and the listener is forgotten. The
  // two frames that follow show that nothing arrives late.
  db_.Release(handle);
  EXPECT_EQ(db_.pendingLoadCount(), 0);
  engine_.StepFrames(2);
  EXPECT_FALSE(called);
  EXPECT_FALSE(handle.IsValid());
}

TEST_F(AddressLoadTest, EngineResetKeepsPendingLoadsGoing) {
  auto handle = db_.LoadAssetAsync<WorldSettings>("W");
  // The reset falls between the start of the load and the frame that finishes it, so a pending
  // load must not hang on anything that Reset() clears.
  engine::Engine::Reset();
  EXPECT_EQ(db_.pendingLoadCount(), 1);
  engine_.StepFrame();
  EXPECT_EQ(handle.status(), AssetLoadOperation::Status::Succeeded);
  EXPECT_EQ(db_.pendingLoadCount(), 0);
}

}  // namespace
}  // namespace assettest
