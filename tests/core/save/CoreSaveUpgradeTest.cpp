/*
 * Tests how a save in the old layout moves into the current store when the core starts. The old
 * layout is one JSON object under the preference key "_SaveKey_"; OldSave, Record and Data build
 * such a value from the outside in. The fixture registers the upgrade as an initialize listener
 * next to one recording service, and each test prepares the preferences, calls Initialize and then
 * looks at the service, the store, the old key and the number of saves. The last test needs no
 * core and checks the JSON forms that JSONStorage writes and reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/CoreSaveUpgrade_4_0_0.h"
#include "core/save/JSONStorage.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace lifecycletest {
namespace {

using engine::PlayerPrefs;
using ZK::SaveSystem::JSONStorage;
using ZK::SaveSystem::SaveDataWrapper;

// Gives the Base64 text that stands in the data member of a record; Record wraps it together with
// a version.
std::string Data(const CounterState& state) {
  return ZK::Serialization::SerializationUtility::SerializeToBase64(state, false, nullptr);
}

// The string form: each member holds the JSON text of its record.
std::string OldSave(const std::vector<std::pair<std::string, std::string>>& members) {
  // The ordered form keeps the members in the order given. Assigning a std::string makes each
  // value a JSON string, so a record ends up as escaped JSON inside JSON.
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [key, text] : members) doc[key] = text;
  return doc.dump();
}

std::string Record(const std::string& data, int version = 1) {
  return JSONStorage::RecordToJson(SaveDataWrapper(data, version));
}

class CoreSaveUpgradeTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; what follows replaces the listener and service lists of
    // the core, so the upgrade and this one service are all they hold.
    CoreTest::SetUp();
    auto& upgrade = Own<ZK::SaveSystem::CoreSaveUpgrade_4_0_0>();
    core_->onInitialize = {engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&upgrade)};
    core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&currencies_)};
    // Counts completed saves, which lets a test tell a start that wrote the store from one that
    // left it alone.
    core_->save.OnSaved.AddListener(ZK::Callback<>::From([this] { ++saves_; }));
  }

  std::unique_ptr<ZK::Core> core_ = MakeCore();
  RecordingService& currencies_ = Own<RecordingService>("Currencies");
  int saves_ = 0;
};

TEST_F(CoreSaveUpgradeTest, AFirstStartWritesTheStoreForTheFirstTime) {
  core_->Initialize();
  // Without an old value there is nothing to carry over, yet the start still writes the store
  // once, including the version and the fresh state of the service.
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(ReadStore(*core_)->GetString("CoreVersion", ""), "1");
  EXPECT_EQ(StoredState(*core_, "Currencies").count, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("_SaveKey_"));
}

// Two records take different ways: one has a service waiting for it, the other has no handler and
// must keep its version of 2 in the store.
TEST_F(CoreSaveUpgradeTest, TheOldSaveIsCarriedOverOnceAndReachesItsHandler) {
  PlayerPrefs::SetString("_SaveKey_", OldSave({{"Currencies", Record(Data(Counter(250, "old coins")))},
                                               {"Unclaimed", Record(Data(Counter(3)), 2)}}));
  core_->Initialize();
  EXPECT_EQ(saves_, 1);
  // The service's fresh state was replaced by the migrated one, and the
  // migration's save did not write a fresh state over it.
  ASSERT_NE(currencies_.State(), nullptr);
  EXPECT_EQ(currencies_.State()->count, 250);
  EXPECT_EQ(StoredState(*core_, "Currencies").note, "old coins");
  // A record without a handler yet waits in the store for one.
  auto store = ReadStore(*core_);
  EXPECT_EQ(store->GetObject("Unclaimed", SaveDataWrapper{}).version, 2);
  EXPECT_EQ(store->GetString("CoreVersion", ""), "1");
  // The old value is removed once it was read completely. The tests with damaged input below
  // expect it to stay.
  EXPECT_FALSE(PlayerPrefs::HasKey("_SaveKey_"));

  // Next start: nothing to migrate, the state comes from the store.
  core_->Shutdown();
  saves_ = 0;
  // An old value with a different count is planted again. The store already carries CoreVersion 1,
  // so the upgrade must not look at it: the count stays 250 rather than 1, nothing is saved, and
  // the key remains.
  PlayerPrefs::SetString("_SaveKey_", OldSave({{"Currencies", Record(Data(Counter(1)))}}));
  core_->Initialize();
  EXPECT_EQ(saves_, 0);
  EXPECT_EQ(currencies_.State()->count, 250);
  EXPECT_TRUE(PlayerPrefs::HasKey("_SaveKey_"));
}

TEST_F(CoreSaveUpgradeTest, AStoreInTheCurrentLayoutIsLeftAlone) {
  {
    // The inner block ends the life of this store object before the core starts and opens the
    // stored value itself.
    auto store = ReadStore(*core_);
    store->SetInt("CoreVersion", 1);
    ASSERT_TRUE(store->Save(true));
  }
  const std::string old = OldSave({{"Currencies", Record(Data(Counter(9)))}});
  PlayerPrefs::SetString("_SaveKey_", old);
  core_->Initialize();
  EXPECT_EQ(saves_, 0);
  EXPECT_EQ(PlayerPrefs::GetString("_SaveKey_"), old);
  // Zero is the fresh state; 9 would mean that the old save had been read in spite of the current
  // version.
  EXPECT_EQ(currencies_.State()->count, 0);
}

// One damaged member must not cost the others. "Broken" is cut off and logs a reader exception,
// while "Nothing" holds a JSON null, which gives no record and adds no second exception line.
TEST_F(CoreSaveUpgradeTest, AMalformedMemberIsReportedAndTheOldValueKept) {
  const std::string old = OldSave({{"Currencies", Record(Data(Counter(7)))},
                                   {"Broken", "{\"data\": \"abc\", \"version\": "},
                                   {"Other", Record(Data(Counter(8)))},
                                   {"Nothing", "null"}});
  PlayerPrefs::SetString("_SaveKey_", old);
  engine::LogCapture log;
  core_->Initialize();
  EXPECT_EQ(log.CountContaining("[GAME][SaveGame] JSON reader exception:\n"), 1u);
  EXPECT_EQ(log.CountContaining("The old save under '_SaveKey_' could not be read completely; it is kept"), 1u);
  EXPECT_EQ(currencies_.State()->count, 7);
  auto store = ReadStore(*core_);
  EXPECT_EQ(StoredState(*core_, "Other").count, 8);
  EXPECT_FALSE(store->HasKey("Broken"));
  EXPECT_FALSE(store->HasKey("Nothing"));
  // The old value stays complete, with the members that were carried over as well, because the
  // text of the damaged one exists nowhere else.
  EXPECT_EQ(PlayerPrefs::GetString("_SaveKey_"), old);
}

TEST_F(CoreSaveUpgradeTest, AnOldValueThatIsNoJsonObjectIsKeptWithAnError) {
  // Three ways to fail: text that does not parse, valid JSON that is no object, and an object
  // whose member is a number instead of a string.
  for (const std::string& old :
       {std::string("this is { not json"), std::string("[1, 2, 3]"), std::string("{\"Currencies\": 5}")}) {
    PlayerPrefs::SetString("_SaveKey_", old);
    engine::LogCapture log;
    core_->Initialize();
    // Which of the two messages appears depends on the kind of failure, so the counts are added:
    // exactly one line must appear, whichever it is.
    EXPECT_EQ(log.CountContaining("[GAME][SaveGame] JSON reader exception:\n") +
                  log.CountContaining("[GAME][SaveGame] Exception:\n"),
              1u)
        << old;
    EXPECT_EQ(log.CountContaining("could not be read completely; it is kept"), 1u) << old;
    EXPECT_EQ(PlayerPrefs::GetString("_SaveKey_"), old);
    EXPECT_EQ(currencies_.State()->count, 0);
    core_->Shutdown();
    // Clears the preferences so that the next text meets a first start again. A store left behind
    // with CoreVersion 1 would keep the upgrade from reading it.
    PlayerPrefs::DeleteAll();
  }
}

TEST(JSONStorageTest, TheWritersProduceTheFormsTheReadersTake) {
  struct Handler : ZK::SaveSystem::ISaveDataHandler {
    Handler(std::string k, std::optional<std::string> d, int v, bool isDirty)
        : key(k), data(d), version(v), dirty(isDirty) {}
    std::string SaveDataKey() const override { return key; }
    std::int32_t SaveDataVersion() const override { return version; }
    bool IsDirtySaveData() const override { return dirty; }
    void SetIsDirtySaveData(bool d) override { dirty = d; }
    void CreateNewSaveData() override {}
    // Only a dirty handler gives its data. The clean one below therefore writes "data":null
    // although it holds a text.
    std::optional<std::string> GetSaveData() override { return dirty ? data : std::nullopt; }
    void LoadSaveDataWrapper(const std::optional<SaveDataWrapper>&) override {}
    void ReloadSaveDataWrapper(const std::optional<SaveDataWrapper>&) override {}
    std::string key;
    std::optional<std::string> data;
    int version;
    bool dirty;
  };
  Handler dirty("A", "QUJD", 2, true), clean("B", "REVG", 1, false);
  const JSONStorage::HandlerDictionary handlers = {{"A", &dirty}, {"B", &clean}};

  const std::string stringForm = JSONStorage::SerializeStringDictionary(handlers);
  // In this form each value is a string that contains JSON, hence the escaped quotes; the record
  // form further down nests the objects directly.
  EXPECT_EQ(stringForm, R"({"A":"{\"data\":\"QUJD\",\"version\":2}","B":"{\"data\":null,\"version\":1}"})");
  const auto old = JSONStorage::DeserializeStringDictionary(stringForm);
  // Must hold before *old is used, since dereferencing an empty optional is undefined.
  ASSERT_TRUE(old.has_value());
  const auto records = JSONStorage::ConvertToWrapperDictionary(*old);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].first, "A");
  EXPECT_EQ(records[0].second->data, "QUJD");
  EXPECT_EQ(records[0].second->version, 2);
  // A JSON null comes back as an absent value, not as an empty string.
  EXPECT_EQ(records[1].second->data, std::nullopt);

  const std::string recordForm = JSONStorage::SerializeWrapperDictionary(handlers);
  EXPECT_EQ(recordForm, R"({"A":{"data":"QUJD","version":2},"B":{"data":null,"version":1}})");
  const auto direct = JSONStorage::DeserializeWrapperDictionary(recordForm);
  ASSERT_EQ(direct.size(), 2u);
  EXPECT_EQ(direct[0].second->version, 2);
  EXPECT_THROW(JSONStorage::DeserializeWrapperDictionary("{"), std::exception);
}

}  // namespace
}  // namespace lifecycletest
