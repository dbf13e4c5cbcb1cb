/*
 * Runs the save command in-process on a temporary data folder and compares its exit code, standard
 * output and error text with exact expectations. Saves get into the folder through the game's own
 * PlayerPrefs and SecureStorage, or are written as raw text to imitate damage. The fixture's
 * generated keys sit in the environment, so the storage under test and the command work with the
 * same ones. For check, the expected codes are 0 for saves that decode, 1 for a save that fails
 * and 2 when no save is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/SaveTool.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SaveKeySettings.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/SaveTestTypes.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TempDataFolder.h"

namespace {

using ZK::SaveSystem::SaveDataWrapper;
using ZK::SaveSystem::SaveKeys;
using ZK::SaveSystem::SaveKeySettings;
using ZK::SaveSystem::SecureStorage;
using ZK::Serialization::SerializationUtility;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so a command run next sees the
// complete new contents.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct CommandResult {
  int code = -1;
  std::string out;
  std::string err;
};

// The save keys of the folder come from the environment, as the game reads
// them, so that the test owns them whatever the developer's shell holds.
class SaveToolTest : public ::testing::Test {
 protected:
  // Both environment variables take their text from keys, so keys has to be filled first. The
  // order of the member declarations guarantees that, not the order of this list.
  SaveToolTest()
      : keys(SaveKeySettings::Generate()),
        key1(SaveKeySettings::Key1Variable, keys.key1.c_str()),
        key2(SaveKeySettings::Key2Variable, keys.key2.c_str()) {}

  // The command gets its own two streams, which lets a test require that a failure prints nothing
  // to out and a success nothing to err.
  CommandResult Run(const std::string& command) {
    std::ostringstream out;
    std::ostringstream err;
    engine::LogCapture quiet;
    const int code = flipride::RunSaveCommand({command}, folder.str(), out, err);
    return {code, out.str(), err.str()};
  }
  // The value as the main file's only save: the backup (the save before it)
  // is checked on its own.
  void StoreMainOnly(const std::string& value) {
    // ASSERT_TRUE leaves just this helper, not the test that called it. Removing a backup that
    // does not exist is no error, so the first save of a folder works too.
    engine::PlayerPrefs::SetString("_secured_", value);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    std::filesystem::remove(folder.path() / "prefs.json.bak");
  }
  // The key folder is set before Initialize, so the store already has the test's folder when it
  // starts up.
  void Store(SecureStorage& store) {
    store.keyFolder = folder.str();
    store.Initialize();
  }

  testsupport::TempDataFolder folder{"savetool"};
  // Must stay declared above key1 and key2, which are initialised from its strings.
  SaveKeys keys;
  savetest::ScopedEnv key1;
  savetest::ScopedEnv key2;
};

// The first byte of a ciphertext is random: one good save in 256 starts with
// '<', which a guess from the bytes took for plain XML. The values are made
// as the store writes them; only those that start so are stored and checked.
TEST_F(SaveToolTest, CheckAcceptsGoodSavesWhoseCiphertextStartsLikeXml) {
  ZK::SaveSystem::AESEncryption aes;
  ASSERT_TRUE(aes.LoadData(keys.key1, keys.key2));
  SecureStorage::Dictionary entries;
  int startingLikeXml = 0;
  // At one hit in 256, 16 hits take about 4096 tries, so the limit of 100000 is far out of reach
  // in a normal run and merely keeps a broken one from looping forever.
  for (int i = 0; i < 100000 && startingLikeXml < 16; ++i) {
    entries.Set("n", std::to_string(i));
    const std::string text = SerializationUtility::SerializeToBase64(entries, true, &*aes.encryption);
    // Undoing the Base64 exposes the first ciphertext byte; every other value is skipped before
    // the slower store and check.
    if (ZK::SaveSystem::ByteEncoding::FromBase64(text).front() != '<') continue;
    ++startingLikeXml;
    StoreMainOnly(text);
    const CommandResult check = Run("check");
    EXPECT_EQ(check.code, 0) << check.err;
    EXPECT_EQ(check.out, "ok: '_secured_' decodes (Base64, AES, gzip, XML), 1 entries\n");
    EXPECT_EQ(check.err, "");
    SecureStorage store;
    Store(store);
    // i starts at 0, so the default of -1 can never match and a lost entry fails here.
    EXPECT_EQ(store.GetInt("n", -1), i);
  }
  // Without this the test would pass after checking nothing, had no ciphertext started with '<'.
  EXPECT_EQ(startingLikeXml, 16);
}

TEST_F(SaveToolTest, CheckNamesTheLayerThatFailsInOneLine) {
  // The store lives only inside the lambda and is gone before the cases overwrite its save.
  // EXPECT_TRUE is used because ASSERT_TRUE cannot return from a function with a result.
  const std::string written = [&] {
    SecureStorage store;
    Store(store);
    store.SetString("k", "v");
    EXPECT_TRUE(store.Save(true));
    return engine::PlayerPrefs::GetString("_secured_", "");
  }();
  const SaveKeys otherKeys = SaveKeySettings::Generate();
  struct Case {
    const char* what;
    std::string value;
    const SaveKeys* keysInUse;
    const char* line;
  };
  // Each value gets one layer further or fails for another reason: '%' is outside the Base64
  // alphabet, the real save is intact but meets foreign keys, and the bytes of <a/> are valid
  // Base64 that must be reported as an AES failure, not accepted as XML.
  const Case cases[] = {
      {"not Base64", "%%%", &keys, "Base64 layer: "},
      {"other keys", written, &otherKeys, "AES layer: the data does not decrypt with the save key"},
      {"plain XML", ZK::SaveSystem::ByteEncoding::ToBase64(ZK::Bytes{'<', 'a', '/', '>'}), &keys, "AES layer: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // These cover the fixture's variables for one round; the cases with the fixture's own keys
    // simply set the same values again.
    savetest::ScopedEnv k1(SaveKeySettings::Key1Variable, c.keysInUse->key1.c_str());
    savetest::ScopedEnv k2(SaveKeySettings::Key2Variable, c.keysInUse->key2.c_str());
    StoreMainOnly(c.value);
    const CommandResult check = Run("check");
    EXPECT_EQ(check.code, 1);
    EXPECT_EQ(check.out, "");
    // rfind with position 0 can match only at the start, so this is a prefix test; the text after
    // the prefix is left open.
    EXPECT_EQ(check.err.rfind("game save: the save under '_secured_' does not decode: " + std::string(c.line), 0), 0u)
        << check.err;
    EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
  }
  // Saving the deletion would leave the last bad value as the backup, so that file goes as well.
  // With no save in either place the code is 2, distinct from the 1 of a save that is present but
  // broken.
  engine::PlayerPrefs::DeleteKey("_secured_");
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  std::filesystem::remove(folder.path() / "prefs.json.bak");
  EXPECT_EQ(Run("check").code, 2);
}

// The game reads a damaged main file through its backup; the check must not,
// or a torn or damaged main file would pass.
TEST_F(SaveToolTest, CheckReadsTheMainFileAndTheBackupEachOnTheirOwn) {
  SecureStorage store;
  Store(store);
  store.SetString("k", "v");
  ASSERT_TRUE(store.Save(true));
  // The second save pushes the first into prefs.json.bak, so both files now hold a good save with
  // one entry.
  store.SetString("k", "w");
  ASSERT_TRUE(store.Save(true));
  const std::filesystem::path main = folder.path() / "prefs.json";
  const std::filesystem::path backup = folder.path() / "prefs.json.bak";
  const std::string good = ReadText(main);
  const CommandResult both = Run("check");
  EXPECT_EQ(both.code, 0) << both.err;
  EXPECT_EQ(both.out,
            "ok: '_secured_' decodes (Base64, AES, gzip, XML), 1 entries\n"
            "ok: backup prefs.json.bak '_secured_' decodes (Base64, AES, gzip, XML), 1 entries\n");

  struct Case {
    const char* what;
    std::filesystem::path file;
    std::string text;
    const char* line;
  };
  // The searched text is 11 characters long, so adding 11 lands on the first character of the
  // Base64 value and 40 more on its 41st. That one opens the 11th group of four and so changes
  // byte 30 of the ciphertext.
  const std::size_t at = good.find("\"string\": \"") + 11 + 40;
  std::string changed = good;
  // 'A' becomes 'B' and anything else becomes 'A', so the character always changes, yet the file
  // stays valid JSON and the value valid Base64. The damage therefore shows up in decoding, not in
  // reading the file.
  changed[at] = changed[at] == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {"torn main file", main, good.substr(0, good.size() / 2), "game save: the save cannot be read: "},
      {"one character of the main save", main, changed, "game save: the save under '_secured_' does not decode: "},
      {"torn backup", backup, good.substr(0, good.size() / 2),
       "game save: backup prefs.json.bak's save cannot be read: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old contents are put back after the check, so each case has exactly one damaged file
    // beside an intact one.
    const std::string before = ReadText(c.file);
    WriteText(c.file, c.text);
    const CommandResult check = Run("check");
    EXPECT_EQ(check.code, 1);
    EXPECT_EQ(check.err.rfind(c.line, 0), 0u) << check.err;
    EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
    WriteText(c.file, before);
  }
}

TEST_F(SaveToolTest, DumpPrintsEachRecordAsABlockWithItsStateXml) {
  {
    SecureStorage store;
    Store(store);
    const savetest::Inner state{4, "Ann & Bo"};
    // The state is encoded without encryption, unlike the whole save, which Save encrypts around
    // it. The ampersand in the label shows that the dump prints XML with its escapes.
    const std::string stateText = SerializationUtility::SerializeToBase64(state, false, nullptr);
    store.SetObject("Progress", SaveDataWrapper(stateText, 3));
    // This text does not decode to a state, so the dump has to fall back to printing it raw on a
    // data line.
    store.SetObject("Empty", SaveDataWrapper(std::string("not a state"), 1));
    store.SetInt("CoreVersion", 1);
    ASSERT_TRUE(store.Save(true));
  }
  const CommandResult dump = Run("dump");
  EXPECT_EQ(dump.code, 0) << dump.err;
  EXPECT_EQ(dump.err, "");
  // Records appear in the order they were set, and the plain integer takes a single line instead
  // of a block.
  EXPECT_EQ(dump.out, "save '_secured_' in " + folder.str() +
                          ": layers Base64, AES, gzip, XML, 3 entries\n"
                          "\n"
                          "Progress  (record, version 3)\n"
                          "<Inner>\n"
                          "  <count>4</count>\n"
                          "  <label>Ann &amp; Bo</label>\n"
                          "</Inner>\n"
                          "\n"
                          "Empty  (record, version 1)\n"
                          "  data: not a state\n"
                          "\n"
                          "CoreVersion = 1\n");
}

}  // namespace
