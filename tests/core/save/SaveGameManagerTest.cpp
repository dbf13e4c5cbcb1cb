/*
 * Tests SaveGameManager with fake handlers and a store in a temporary data folder. A handler is
 * registered under a key, receives a new, load or reload call from the manager, and later gives
 * its text when SaveGame asks for it. FakeHandler records these calls, so the tests can check
 * their kind and number. Put writes to the store behind the manager's back, and Store and
 * StoredData read it through a separate SecureStorage, so the checks see what was really written.
 * CreateOrLoadSaveData has to run before SaveGame succeeds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/SaveGameManager.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ZK::SaveSystem {
namespace {

using engine::LogCapture;

// A handler whose saved text is whatever the test sets.
class FakeHandler : public ISaveDataHandler {
 public:
  explicit FakeHandler(std::string key, std::string initial = "state")
      : text(std::move(initial)), key_(std::move(key)) {}

  std::string SaveDataKey() const override { return key_; }
  std::int32_t SaveDataVersion() const override { return version; }
  bool IsDirtySaveData() const override { return dirty; }
  void SetIsDirtySaveData(bool value) override { dirty = value; }
  void CreateNewSaveData() override {
    calls.push_back("new");
    // A fresh state exists nowhere in the store yet, so it is marked dirty for the first save to
    // pick up.
    dirty = true;
  }
  // Throws on request, otherwise gives the text only while dirty; no value stands for nothing to
  // save.
  std::optional<std::string> GetSaveData() override {
    if (throwOnGet) throw std::runtime_error("cannot write " + key_);
    return dirty ? std::optional<std::string>(text) : std::nullopt;
  }
  // Expects a record to be present, since it is dereferenced without a test. A record whose data
  // is null is noted as <null> and leaves the text alone.
  void LoadSaveDataWrapper(const std::optional<SaveDataWrapper>& loaded) override {
    calls.push_back("load:" + loaded->data.value_or("<null>"));
    if (loaded->data) text = *loaded->data;
    dirty = false;
    if (onLoad) onLoad();
  }
  // Notes the call and runs the hook, but changes neither text nor dirty. Unlike a load it accepts
  // a missing record.
  void ReloadSaveDataWrapper(const std::optional<SaveDataWrapper>& loaded) override {
    calls.push_back(loaded ? "reload:" + loaded->data.value_or("<null>") : "reload:none");
    if (onLoad) onLoad();
  }

  std::int32_t version = 1;
  bool dirty = false;
  bool throwOnGet = false;
  std::string text;
  std::vector<std::string> calls;
  // Runs inside the manager's load or reload, which lets a test register handlers, add listeners
  // or throw in the middle of it.
  std::function<void()> onLoad;

 private:
  std::string key_;
};

class SaveGameManagerTest : public ::testing::Test {
 protected:
  SaveGameManagerTest() {
    // Set before Initialize, and the same as in Store, because both sides read and write the same
    // stored value.
    manager_.secure.encrypted = false;
    manager_.Initialize();
  }

  // The store as a new process would read it.
  std::unique_ptr<SecureStorage> Store() const {
    auto store = std::make_unique<SecureStorage>();
    store->encrypted = false;
    store->Initialize();
    return store;
  }
  // Reads from a new storage object each time, so a change held only in the manager's memory does
  // not show up here.
  std::optional<std::string> StoredData(const std::string& key) const {
    return Store()->GetObject(key, SaveDataWrapper{}).data;
  }
  void Put(const std::string& key, const std::string& data, std::int32_t version = 1) {
    auto store = Store();
    store->SetObject(key, SaveDataWrapper(data, version));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(store->Save(true));
  }
  // The callback holds a reference to n, so the counter must live as long as the event can still
  // be raised.
  static Callback<> Count(int& n) {
    return Callback<>::From([&n] { ++n; });
  }

  // Declared before the manager, so the folder exists before the manager is built and is removed
  // only after it.
  lifecycletest::TempDataFolder folder_;
  SaveGameManager manager_;
};

TEST_F(SaveGameManagerTest, AFirstStartGivesFreshStateAndTheFirstSaveWritesEverything) {
  FakeHandler a("A", "a1"), b("B", "b1");
  manager_.RegisterSaveGameHandler(a);
  manager_.RegisterSaveGameHandler(b);
  EXPECT_TRUE(a.calls.empty());  // waits for the load
  // Before the first load a save is refused.
  EXPECT_FALSE(manager_.SaveGame());

  int created = 0, loaded = 0;
  manager_.OnNewSaveCreated.AddListener(Callback<>::From([&] {
    ++created;
    EXPECT_EQ(b.calls.size(), 1u);  // after every handler
  }));
  manager_.OnLoaded.AddListener(Count(loaded));
  manager_.CreateOrLoadSaveData(true);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(a.calls, std::vector<std::string>{"new"});
  EXPECT_TRUE(manager_.EnableSaveGame);

  // Loaded already: skipped.
  manager_.CreateOrLoadSaveData(true);
  EXPECT_EQ(created, 1);

  int saved = 0;
  manager_.OnSaved.AddListener(Count(saved));
  ASSERT_TRUE(manager_.SaveGame());
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(Store()->GetString("CoreVersion", ""), "1");
  EXPECT_EQ(StoredData("A"), "a1");
  EXPECT_EQ(StoredData("B"), "b1");
  EXPECT_EQ(manager_.GetCoreVersion(), 1);
}

// One stored entry is enough for the start to count as a load: OnLoaded is raised although the
// other handler begins with a new state.
TEST_F(SaveGameManagerTest, AStoredSaveIsHandedOutAndRaisesOnLoadedForItsEarlierSubscribers) {
  Put("A", "stored-a");
  FakeHandler a("A"), missing("Missing");
  int loaded = 0, lateLoaded = 0;
  // Adds a listener while the load is under way. It must not be called for this load, so the set
  // of listeners is settled before the handlers run.
  a.onLoad = [&] { manager_.OnLoaded.AddListener(Count(lateLoaded)); };
  manager_.RegisterSaveGameHandler(a);
  manager_.RegisterSaveGameHandler(missing);
  manager_.OnLoaded.AddListener(Count(loaded));
  manager_.CreateOrLoadSaveData(true);
  EXPECT_EQ(a.calls, std::vector<std::string>{"load:stored-a"});
  EXPECT_EQ(missing.calls, std::vector<std::string>{"new"});
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(lateLoaded, 0);
}

TEST_F(SaveGameManagerTest, LateRegistrationAndReplacementUnderTheSameKey) {
  Put("Late", "late-data");
  manager_.CreateOrLoadSaveData(true);
  FakeHandler late("Late"), fresh("Fresh");
  manager_.RegisterSaveGameHandler(late);
  manager_.RegisterSaveGameHandler(fresh);
  EXPECT_EQ(late.calls, std::vector<std::string>{"load:late-data"});
  EXPECT_EQ(fresh.calls, std::vector<std::string>{"new"});

  // Two handlers with one key: the second takes over the place of the first, so the list holds
  // Late, Fresh and Twin, with Twin at index 2. Only the second one's text reaches the store.
  FakeHandler first("Twin", "first"), second("Twin", "second");
  first.dirty = second.dirty = true;
  manager_.RegisterSaveGameHandler(first);
  manager_.RegisterSaveGameHandler(second);
  ASSERT_EQ(manager_.DataHandlers().size(), 3u);
  EXPECT_EQ(manager_.DataHandlers()[2].second, &second);
  ASSERT_TRUE(manager_.SaveGame());
  EXPECT_EQ(StoredData("Twin"), "second");
}

TEST_F(SaveGameManagerTest, AHandlerThatFailsKeepsItsStoredEntryWhileTheOthersAreSaved) {
  Put("Throws", "old-throws");
  Put("Empty", "old-empty");
  manager_.CreateOrLoadSaveData(true);
  FakeHandler before("Before"), throws("Throws"), empty("Empty"), after("After");
  for (FakeHandler* h : {&before, &throws, &empty, &after}) {
    manager_.RegisterSaveGameHandler(*h);
    // Set after the registration, because loading a stored entry clears the flag.
    h->dirty = true;
  }
  before.text = "b";
  // Two blanks count as empty. The text is set only now because the load at registration has just
  // overwritten it with the stored entry.
  empty.text = "  ";
  after.text = "a";
  throws.throwOnGet = true;
  LogCapture log;
  // The save as a whole succeeds even though one handler throws and another has nothing usable.
  // Their old entries stay in place, and "After" shows that the walk goes on past both.
  ASSERT_TRUE(manager_.SaveGame());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
  EXPECT_TRUE(log.Contains("cannot write Throws"));
  EXPECT_EQ(log.CountContaining("[GAME][SaveManager] Save data of 'Empty' is empty; its stored entry is kept"), 1u);
  EXPECT_EQ(StoredData("Before"), "b");
  EXPECT_EQ(StoredData("After"), "a");
  EXPECT_EQ(StoredData("Throws"), "old-throws");
  EXPECT_EQ(StoredData("Empty"), "old-empty");
}

// A handler that does not say why a record failed: the manager's own line.
TEST_F(SaveGameManagerTest, EachDifferentUnreadableEntryOfAKeyIsKeptAsideUnderItsOwnName) {
  // The third round repeats the first entry. It is already kept under A.unreadable, so no
  // A.unreadable.3 may appear.
  for (const char* entry : {"%first%", "%second%", "%first%"}) {
    SCOPED_TRACE(entry);
    {
      auto store = Store();
      // Writes the raw text in place of a proper record. The '%' is not a Base64 character, so
      // decoding fails at the outermost layer.
      store->SetString("A", entry);
      ASSERT_TRUE(store->Save(true));
    }
    FakeHandler a("A");
    manager_.RegisterSaveGameHandler(a);
    // Starts after the registration, which from the second round on loads at once by itself; only
    // messages of the explicit load are counted.
    LogCapture log;
    // With false the store is read again, although the manager is already loaded from the second
    // round on.
    manager_.CreateOrLoadSaveData(false);
    EXPECT_EQ(log.CountContaining("[GAME][SaveManager] The record 'A' cannot be read (Base64 layer"), 1u);
    EXPECT_EQ(a.calls.back(), std::string("load:") + entry);
    ASSERT_TRUE(manager_.SaveGame());
    // The handler ends with this round and the manager holds a pointer to it, so it has to be
    // taken out first.
    manager_.UnregisterSaveGameHandler(a);
  }
  auto store = Store();
  EXPECT_EQ(store->GetString("A.unreadable", ""), "%first%");
  EXPECT_EQ(store->GetString("A.unreadable.2", ""), "%second%");
  EXPECT_FALSE(store->HasKey("A.unreadable.3"));
}

TEST_F(SaveGameManagerTest, ReloadHandsOutTheStoreAgainAndRefusesRegistrations) {
  manager_.CreateOrLoadSaveData(true);
  FakeHandler a("A");
  manager_.RegisterSaveGameHandler(a);
  // Changes the store through another storage object. The manager sees the new text only because
  // Reload reads the store again.
  Put("A", "changed");
  int events = 0;
  manager_.OnLoaded.AddListener(Count(events));
  manager_.OnNewSaveCreated.AddListener(Count(events));

  FakeHandler intruder("Intruder");
  // Tries to register from inside the reload. The attempt is refused with a logged message, and
  // the key stays unknown afterwards.
  a.onLoad = [&] { manager_.RegisterSaveGameHandler(intruder); };
  LogCapture log;
  manager_.Reload();
  EXPECT_EQ(a.calls.back(), "reload:changed");
  // Both events share this counter: a reload raises neither OnLoaded nor OnNewSaveCreated.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(log.CountContaining(
                "[GAME][Intruder] RegisterSaveGameHandler not allowed to be called during Reload / ReloadSaveData"),
            1u);
  EXPECT_EQ(manager_.FindHandler("Intruder"), nullptr);
  EXPECT_FALSE(manager_.IsReloading());
}

TEST_F(SaveGameManagerTest, AReloadThatThrowsStillAcceptsRegistrationsAfterwards) {
  manager_.CreateOrLoadSaveData(true);
  FakeHandler a("A");
  manager_.RegisterSaveGameHandler(a);
  a.onLoad = [] { throw std::runtime_error("reload failed"); };
  // The exception passes through to the caller, but the reloading state must be reset on the way
  // out; otherwise every later registration would be refused.
  EXPECT_THROW(manager_.Reload(), std::runtime_error);
  EXPECT_FALSE(manager_.IsReloading());
  FakeHandler b("B");
  manager_.RegisterSaveGameHandler(b);
  EXPECT_EQ(manager_.FindHandler("B"), &b);
}

TEST_F(SaveGameManagerTest, ExportAndImportCarryTheWholeSave) {
  manager_.CreateOrLoadSaveData(true);
  FakeHandler a("A", "exported");
  manager_.RegisterSaveGameHandler(a);
  // The test has not saved yet, so the exported text has to include the handler's current state
  // and not just what the store holds.
  const std::string exported = manager_.ExportSaveData();
  ASSERT_FALSE(exported.empty());

  a.text = "changed since";
  a.dirty = true;
  ASSERT_TRUE(manager_.SaveGame());
  int loaded = 0;
  manager_.OnLoaded.AddListener(Count(loaded));
  // The import replaces the newer saved state, hands the old text to the registered handler as a
  // load, and raises OnLoaded once.
  ASSERT_TRUE(manager_.ImportSaveData(exported));
  EXPECT_EQ(a.calls.back(), "load:exported");
  EXPECT_EQ(a.text, "exported");
  EXPECT_EQ(loaded, 1);
}

TEST_F(SaveGameManagerTest, ImportingTextThatIsNoSaveChangesNothing) {
  manager_.CreateOrLoadSaveData(true);
  FakeHandler a("A", "mine");
  manager_.RegisterSaveGameHandler(a);
  ASSERT_TRUE(manager_.SaveGame());
  const std::string before = engine::PlayerPrefs::GetString(manager_.PreferenceKey());
  const std::size_t calls = a.calls.size();
  // The last text is well-formed Base64, so it passes the check for characters and padding and
  // must be refused for its content.
  for (const std::string& garbage :
       {std::string(), std::string("   "), std::string("definitely not a save"), std::string("QUJDRA==")}) {
    LogCapture log;
    EXPECT_FALSE(manager_.ImportSaveData(garbage)) << garbage;
    EXPECT_EQ(log.CountContaining("ImportSaveData: the text is not a save this store can read"), 1u);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString(manager_.PreferenceKey()), before);
  // An unchanged call count shows that the text was rejected before any handler was touched.
  EXPECT_EQ(a.calls.size(), calls);
}

TEST_F(SaveGameManagerTest, ClearSaveDeletesTheStoredValueButNotTheStates) {
  manager_.CreateOrLoadSaveData(true);
  FakeHandler a("A", "kept in memory");
  manager_.RegisterSaveGameHandler(a);
  ASSERT_TRUE(manager_.SaveGame());
  manager_.ClearSave();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(manager_.PreferenceKey()));
  EXPECT_EQ(a.text, "kept in memory");
  // The next save restores the deleted entry from memory, without the test marking the handler
  // dirty or registering it again.
  ASSERT_TRUE(manager_.SaveGame());
  EXPECT_EQ(StoredData("A"), "kept in memory");
}

TEST_F(SaveGameManagerTest, AfterShutdownSavesAreRefusedUntilTheNextLoad) {
  manager_.CreateOrLoadSaveData(true);
  manager_.OnShutdown();
  EXPECT_FALSE(manager_.secure.IsInitialized());
  EXPECT_FALSE(manager_.SaveGame());
  // The shutdown also ends the loaded state, so this call loads again although true normally skips
  // a second load.
  manager_.CreateOrLoadSaveData(true);
  EXPECT_TRUE(manager_.SaveGame());
}

TEST_F(SaveGameManagerTest, AHandlerRegisteredDuringTheLoadIsLoadedOnce) {
  Put("A", "a-saved");
  Put("B", "b-saved");
  FakeHandler a("A"), b("B"), late("B", "fresh");
  manager_.RegisterSaveGameHandler(a);
  manager_.RegisterSaveGameHandler(b);
  FakeHandler added("C");
  // A's load registers a new handler and replaces B's, both still ahead of the walk.
  a.onLoad = [&] {
    manager_.RegisterSaveGameHandler(added);
    manager_.RegisterSaveGameHandler(late);
  };
  manager_.CreateOrLoadSaveData(true);
  EXPECT_EQ(a.calls, std::vector<std::string>{"load:a-saved"});
  // The replaced handler must never be called, while the new one receives the stored record for
  // the key exactly once: not at registration and again when the walk reaches it.
  EXPECT_TRUE(b.calls.empty());
  EXPECT_EQ(late.calls, std::vector<std::string>{"load:b-saved"});
  EXPECT_EQ(added.calls, std::vector<std::string>{"new"});

  // Once the load is over, a registration loads at once again.
  FakeHandler after("D");
  manager_.RegisterSaveGameHandler(after);
  EXPECT_EQ(after.calls, std::vector<std::string>{"new"});
}

}  // namespace
}  // namespace ZK::SaveSystem
