/*
 * Writes preference files, sometimes damaged on purpose, opens a PreferenceStore on their folder
 * and checks the values, the files left behind and the log lines. The store loads when it is
 * constructed and changes the disk on Save, which writes a temporary file, keeps the former main
 * file as the backup and then renames the new one into place. A main file that cannot be used
 * gives way to the backup, and an unusable file is set aside under another name before a save
 * replaces it. Tests count generations to tell which save a file came from.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, along with helpers that look at the files in it without going
// through the store under test.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The counter gives each call a new folder, because some tests call SetUp and TearDown again
    // for every case in a loop.
    dir_ = fs::temp_directory_path() / ("flipride-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Read(const char* name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Write(const char* name, const std::string& text) const {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line runs.
    std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << text;
  }
  // Saves two generations, so that both the file and its backup are good.
  void SaveTwoGenerations() {
    // The first save creates prefs.json with 1. The second turns that file into the backup and
    // leaves 2 in the main file.
    PreferenceStore s(dir_.string());
    s.SetInt("generation", 1);
    ASSERT_TRUE(s.Save());
    s.SetInt("generation", 2);
    ASSERT_TRUE(s.Save());
  }

  // The "generation" that one file of the folder holds, read as the only
  // preference file of a folder.
  int GenerationIn(const char* name) const {
    // The copy stands alone in its folder, so a damaged file cannot be hidden by the store falling
    // back to a backup.
    const fs::path copy = dir_ / "copy";
    fs::create_directories(copy);
    fs::copy_file(dir_ / name, copy / "prefs.json", fs::copy_options::overwrite_existing);
    return PreferenceStore(copy.string()).GetInt("generation");
  }
  // The files kept aside in the folder, by the name they were kept from, with
  // their contents. Names that do not follow the pattern are kept under "?".
  std::multimap<std::string, std::string> KeptAside() const {
    // The first group takes in the optional ".bak", so it gives back the whole name that the file
    // had before it was set aside.
    static const std::regex pattern(R"((prefs\.json(\.bak)?)\.unreadable-\d{8}T\d{6}Z)");
    std::multimap<std::string, std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".unreadable") == std::string::npos) continue;
      std::smatch m;
      // A multimap keeps two files set aside from the same name as two entries, so a file kept
      // twice would be noticed.
      kept.emplace(std::regex_match(name, m, pattern) ? m[1].str() : "?", Read(name.c_str()));
    }
    return kept;
  }

  fs::path dir_;
};

TEST_F(PreferenceStoreTest, ValuesOfEveryKindRoundTripThroughTheFile) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  {
    PreferenceStore s(dir_.string());
    s.SetString("text", "line\n\"quoted\" ünïcode");
    s.SetString("", "empty key");
    s.SetString("blank", "");
    s.SetInt("max", INT_MAX);
    s.SetInt("min", INT_MIN);
    s.SetFloat("tenth", 0.1f);
    s.SetFloat("whole", 3.0f);
    // Negative zero compares equal to zero, so the check below reads the sign bit.
    s.SetFloat("negzero", -0.0f);
    s.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.SetFloat("big", std::numeric_limits<float>::max());
    // NaN is not equal to itself, and JSON has no number for it or for infinity, so these values
    // need a form of their own in the file.
    s.SetFloat("nan", nan);
    s.SetFloat("inf", -inf);
    ASSERT_TRUE(s.Save());
  }
  PreferenceStore r(dir_.string());
  EXPECT_EQ(r.GetString("text"), "line\n\"quoted\" ünïcode");
  EXPECT_EQ(r.GetString(""), "empty key");
  EXPECT_TRUE(r.HasKey("blank"));
  EXPECT_EQ(r.GetInt("max"), INT_MAX);
  EXPECT_EQ(r.GetInt("min"), INT_MIN);
  EXPECT_EQ(r.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(r.GetFloat("whole"), 3.0f);
  EXPECT_TRUE(std::signbit(r.GetFloat("negzero")));
  EXPECT_EQ(r.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(r.GetFloat("big"), std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isnan(r.GetFloat("nan")));
  EXPECT_EQ(r.GetFloat("inf"), -inf);
  // Loading values does not count as changing them.
  EXPECT_FALSE(r.dirty());
}

TEST_F(PreferenceStoreTest, FileHasTheDocumentedShape) {
  PreferenceStore s(dir_.string());
  s.SetString("a", "x");
  s.SetInt("b", -4);
  s.SetFloat("c", 0.5f);
  ASSERT_TRUE(s.Save());
  auto doc = nlohmann::json::parse(Read("prefs.json"));
  // Each value is wrapped in an object whose single key names its kind. Comparing parsed documents
  // leaves the order of keys and the spacing open.
  EXPECT_EQ(doc, nlohmann::json::parse(R"({"a": {"string": "x"}, "b": {"int": -4}, "c": {"float": 0.5}})"));
}

TEST_F(PreferenceStoreTest, KindsDefaultsAndDeletion) {
  PreferenceStore s(dir_.string());
  s.SetInt("n", 7);
  // Kinds are not converted: reading the int 7 as a float gives the default 1.5, not 7.0.
  EXPECT_EQ(s.GetFloat("n", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("n", "d"), "d");
  EXPECT_EQ(s.GetInt("missing", 9), 9);
  s.SetFloat("n", 2.0f);  // replacing changes the kind
  EXPECT_EQ(s.GetInt("n", -1), -1);
  s.SetString("gone", "soon");
  s.SetString("kept", "yes");
  ASSERT_TRUE(s.Save());
  s.DeleteKey("gone");
  // "gone" is already in the file from the first save, so this one shows that a deletion reaches
  // the disk.
  ASSERT_TRUE(s.Save());
  {
    PreferenceStore r(dir_.string());
    EXPECT_FALSE(r.HasKey("gone"));
    EXPECT_EQ(r.GetString("kept"), "yes");
  }
  s.DeleteAll();
  ASSERT_TRUE(s.Save());
  PreferenceStore r(dir_.string());
  EXPECT_FALSE(r.HasKey("kept"));
}

TEST_F(PreferenceStoreTest, SaveKeepsThePreviousFileAsBackup) {
  SaveTwoGenerations();
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 1);
  EXPECT_EQ(GenerationIn("prefs.json"), 2);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
}

TEST_F(PreferenceStoreTest, BackupHoldsTheSaveBeforeTheLastOne) {
  PreferenceStore s(dir_.string());
  for (int generation = 1; generation <= 3; ++generation) {
    s.SetInt("generation", generation);
    ASSERT_TRUE(s.Save());
  }
  // The third save has to replace a backup that already exists, so generation 1 is gone by now.
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 2);
  EXPECT_EQ(GenerationIn("prefs.json"), 3);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.bak.tmp"));
}

TEST_F(PreferenceStoreTest, BackupLeftHalfMadeByAStoppedSaveIsReplaced) {
  SaveTwoGenerations();
  // Puts a leftover temporary where the next save wants to build its backup; the save must
  // overwrite it and not fail or use its content.
  Write("prefs.json.bak.tmp", "left by a save that was killed");
  PreferenceStore s(dir_.string());
  s.SetInt("generation", 3);
  ASSERT_TRUE(s.Save());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.bak.tmp"));
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 2);
}

TEST_F(PreferenceStoreTest, CrashBeforeTheRenameLeavesTheOldFileReadable) {
  using Stage = PreferenceStore::SaveStage;
  // The stages lie before and after the backup is made; in both cases the new main file is not yet
  // in place.
  for (Stage crashAt : {Stage::TempWritten, Stage::BackupKept}) {
    SCOPED_TRACE(static_cast<int>(crashAt));
    SetUp();
    SaveTwoGenerations();
    {
      PreferenceStore s(dir_.string());
      s.SetInt("generation", 3);
      s.SetString("new", "value");
      // Returning false from the hook stops the save at that stage and leaves the files as a crash
      // there would.
      s.SetSaveHookForTests([&](Stage stage) { return stage != crashAt; });
      EXPECT_FALSE(s.Save());
    }
    // Opened after the stopped save, so it sees just what reading the folder reports.
    LogCapture capture;
    PreferenceStore after(dir_.string());
    // Generation 2 is still in the main file at either stage, so the next start is an ordinary
    // one, without an error.
    EXPECT_EQ(after.GetInt("generation"), 2);
    EXPECT_FALSE(after.HasKey("new"));
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
    TearDown();
  }
}

TEST_F(PreferenceStoreTest, UnreadableFileFallsBackToTheBackupWithOneErrorLine) {
  struct Case {
    const char* name;
    std::string content;
  };
  // Besides broken text, an empty file and valid JSON that is not an object count as unreadable.
  const Case cases[] = {
      {"truncated", R"({"generation": {"int": 2}, "oth)"},
      {"garbage", "\x01\x02garbage\xff"},
      {"empty", ""},
      {"not an object", "[1, 2, 3]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SaveTwoGenerations();
    Write("prefs.json", c.content);
    LogCapture capture;
    PreferenceStore s(dir_.string());
    // Generation 1 can come from the backup alone, as the main file held 2 before it was
    // overwritten.
    EXPECT_EQ(s.GetInt("generation"), 1);
    EXPECT_EQ(capture.size(), 1u);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(capture.Contains("prefs.json.bak"));
    TearDown();
  }
}

TEST_F(PreferenceStoreTest, BothFilesUnreadableGiveAnEmptyStore) {
  Write("prefs.json", "{oops");
  Write("prefs.json.bak", "also bad");
  LogCapture capture;
  PreferenceStore s(dir_.string());
  EXPECT_FALSE(s.HasKey("generation"));
  // Two unreadable files still give one error line, which says that the store starts empty.
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
  EXPECT_TRUE(capture.Contains("empty preferences"));

  capture.Clear();
  fs::remove(dir_ / "prefs.json.bak");
  PreferenceStore noBackup(dir_.string());
  EXPECT_EQ(capture.Count(LogType::Error), 1u);

  capture.Clear();
  fs::remove(dir_ / "prefs.json");
  PreferenceStore firstStart(dir_.string());
  // A folder with neither file is a normal first start and logs nothing, unlike a damaged file
  // without a backup.
  EXPECT_EQ(capture.size(), 0u);
}

TEST_F(PreferenceStoreTest, SavingAfterAFallbackKeepsTheGoodBackup) {
  SaveTwoGenerations();
  Write("prefs.json", "corrupt");
  {
    LogCapture quiet;
    PreferenceStore s(dir_.string());
    s.SetString("after", "fallback");
    ASSERT_TRUE(s.Save());
  }
  PreferenceStore main(dir_.string());
  // The value taken over from the backup was written to the new main file together with the later
  // change.
  EXPECT_EQ(main.GetInt("generation"), 1);
  EXPECT_EQ(main.GetString("after"), "fallback");
  // The damaged main file must not be rotated into the backup's place, where it would destroy the
  // one good copy.
  EXPECT_NE(Read("prefs.json.bak"), "corrupt");
}

TEST_F(PreferenceStoreTest, UnreadableFilesAreKeptAsideBeforeTheyAreReplaced) {
  const std::string good = R"({"generation": {"int": 1}})";
  struct Case {
    const char* name;
    // Without a value the file is not written at all, which differs from an empty string: that
    // makes an empty and therefore unreadable file.
    std::optional<std::string> main, backup;
    // What the first save keeps aside, then the second one.
    std::multimap<std::string, std::string> afterFirst, afterSecond;
  };
  // A save sets aside just what it is about to replace. When both files are bad, the first save
  // replaces the main file and leaves the backup alone; the second moves the first save's file
  // into the backup's place, so the bad backup is set aside then. A good backup is replaced
  // without being kept.
  const Case cases[] = {
      {"both unreadable",
       "{oops",
       "also bad",
       {{"prefs.json", "{oops"}},
       {{"prefs.json", "{oops"}, {"prefs.json.bak", "also bad"}}},
      {"unreadable file, good backup", "", good, {{"prefs.json", ""}}, {{"prefs.json", ""}}},
      {"unreadable file, no backup", "[1]", std::nullopt, {{"prefs.json", "[1]"}}, {{"prefs.json", "[1]"}}},
      {"no file, unreadable backup", std::nullopt, "\x01", {}, {{"prefs.json.bak", "\x01"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.main) Write("prefs.json", *c.main);
    if (c.backup) Write("prefs.json.bak", *c.backup);
    LogCapture capture;
    PreferenceStore s(dir_.string());
    EXPECT_TRUE(KeptAside().empty()) << "opening alone replaces nothing";
    // Drops the lines from opening the store, so that the counts below belong to the saves.
    capture.Clear();
    s.SetInt("generation", 2);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(KeptAside(), c.afterFirst);
    EXPECT_EQ(capture.size(), c.afterFirst.size());
    capture.Clear();
    s.SetInt("generation", 3);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(KeptAside(), c.afterSecond);
    // One warning for each file newly set aside: with both files bad the second save adds 2 - 1 =
    // 1 line, with a good backup 1 - 1 = 0.
    EXPECT_EQ(capture.size(), c.afterSecond.size() - c.afterFirst.size());
    for (const auto& entry : capture.entries()) {
      EXPECT_EQ(entry.type, LogType::Warning);
      EXPECT_NE(entry.message.find(".unreadable-"), std::string::npos) << entry.message;
    }
    TearDown();
  }
}

TEST_F(PreferenceStoreTest, UnchangedStoreDoesNotRotateTheBackup) {
  SaveTwoGenerations();
  std::string backup = Read("prefs.json.bak");
  PreferenceStore s(dir_.string());
  // Saving without a change succeeds but must leave the files alone; otherwise the current file
  // would become its own backup and the older generation would be lost.
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(Read("prefs.json.bak"), backup);
}

TEST_F(PreferenceStoreTest, EntriesOfUnknownFormAreSkippedAndNamed) {
  // Four entries fail on their own terms: 3000000000 is above INT_MAX (2147483647), 1.5 is no
  // whole number, 1e300 is far above the largest float (about 3.4e38) and "bool" is not a known
  // kind. The last has two kinds, so neither can be chosen. The good entry beside them must still
  // load.
  Write("prefs.json", R"({
    "good": {"int": 1},
    "huge": {"int": 3000000000},
    "fraction": {"int": 1.5},
    "wide": {"float": 1e300},
    "kind": {"bool": true},
    "two": {"int": 1, "float": 2}
  })");
  LogCapture capture;
  PreferenceStore s(dir_.string());
  EXPECT_EQ(s.GetInt("good"), 1);
  EXPECT_FALSE(s.HasKey("huge"));
  EXPECT_FALSE(s.HasKey("wide"));
  // The five skipped entries share one error line, which may list their names or give their
  // number.
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
  EXPECT_TRUE(capture.Contains("\"huge\", \"fraction\", \"wide\", \"kind\", \"two\"") || capture.Contains("5 entries"));
}

TEST_F(PreferenceStoreTest, FailedSaveIsReportedAndKeepsTheChanges) {
  PreferenceStore s((dir_ / "blocked").string());
  // A plain file now has the name of the store's folder, so the folder cannot be created and the
  // save has to fail.
  Write("blocked", "a file where the folder should be");
  s.SetInt("k", 1);
  LogCapture capture;
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
  // The change stays pending, so a later save tries again.
  EXPECT_TRUE(s.dirty());
}

// A disk that stays full fails every save: one line for the kind of
// failure, without a stack trace, and one when saving works again.
TEST_F(PreferenceStoreTest, RepeatedSaveFailuresAreOneLineWithoutAStackTrace) {
  const StackTraceLogType errorTrace = Debug::GetStackTraceLogType(LogType::Error);
  // With full traces switched on, an empty trace further down shows that the store leaves it out
  // by itself.
  Debug::SetStackTraceLogType(LogType::Error, StackTraceLogType::Full);
  PreferenceStore s((dir_ / "blocked").string());
  Write("blocked", "a file where the folder should be");
  LogCapture capture;
  for (int i = 0; i < 5; ++i) {
    // Setting a new value each time gives every save something to write.
    s.SetInt("k", i);
    EXPECT_FALSE(s.Save());
  }
  // Put back before the assertions, because a failing ASSERT leaves the function at once and would
  // skip it.
  Debug::SetStackTraceLogType(LogType::Error, errorTrace);
  ASSERT_EQ(capture.size(), 1u);
  EXPECT_EQ(capture.entries()[0].type, LogType::Error);
  EXPECT_EQ(capture.entries()[0].stackTrace, "");
  capture.Clear();
  fs::remove(dir_ / "blocked");
  // Nothing is set after the failures: the pending change is enough for this save to write, and
  // the store creates the folder itself.
  ASSERT_TRUE(s.Save());
  ASSERT_EQ(capture.size(), 1u);
  EXPECT_TRUE(capture.Contains("again after 5 failed saves")) << capture.entries()[0].message;
  // The loop ran from 0 to 4, so the last value set while saves were failing is the one that
  // arrived.
  EXPECT_EQ(PreferenceStore((dir_ / "blocked").string()).GetInt("k"), 4);
}

TEST_F(PreferenceStoreTest, BrokenBackupBesideAGoodFileIsNamedAndKeptAside) {
  SaveTwoGenerations();
  Write("prefs.json.bak", "{broken");
  LogCapture capture;
  PreferenceStore s(dir_.string());
  // The main file is good and its value counts; the broken backup is reported at opening all the
  // same, before it is needed.
  EXPECT_EQ(s.GetInt("generation"), 2);
  ASSERT_EQ(capture.Count(LogType::Error), 1u);
  EXPECT_TRUE(capture.Contains((dir_ / "prefs.json.bak").string() + " ("));
  s.SetInt("generation", 3);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(KeptAside(), (std::multimap<std::string, std::string>{{"prefs.json.bak", "{broken"}}));
  // Once the broken backup is out of the way, the former main file with generation 2 takes its
  // place.
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 2);
}

// The main file reads as JSON, but a value in it is no use to the game: the
// store keeps the file aside and never makes it the backup.
TEST_F(PreferenceStoreTest, MainFileMarkedUnusableNeverReplacesTheBackup) {
  SaveTwoGenerations();
  // Keeps the exact text, to compare it with the file set aside at the end.
  const std::string unusable = Read("prefs.json");
  {
    LogCapture quiet;
    PreferenceStore s(dir_.string());
    s.MarkUnusable(PreferenceStore::File::Main);
    s.SetInt("generation", 3);
    ASSERT_TRUE(s.Save());
    // The marked main file held generation 2. The save set it aside instead of rotating it, so the
    // backup is still at 1.
    EXPECT_EQ(GenerationIn("prefs.json.bak"), 1);
    s.SetInt("generation", 4);
    ASSERT_TRUE(s.Save());
  }
  // The mark applied to the old file alone: the main file written by the first save is good, so
  // the second save rotates its generation 3 into the backup.
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 3);
  EXPECT_EQ(KeptAside(), (std::multimap<std::string, std::string>{{"prefs.json", unusable}}));
}

// The check judges what the JSON holds; "generation" 2 stands for a save
// that does not decode.
TEST_F(PreferenceStoreTest, MainFileFailingTheContentCheckGivesWayToTheBackup) {
  // The check returns the reason for rejecting a file, or nothing when the file is acceptable.
  const PreferenceStore::ContentCheck check = [](const PreferenceStore::FileContent& file) {
    return file.GetInt("generation") == 2 ? std::optional<std::string>("the save is damaged") : std::nullopt;
  };
  SaveTwoGenerations();
  const std::string damaged = Read("prefs.json");
  LogCapture capture;
  PreferenceStore s(dir_.string());
  // Runs after the files were loaded, so it replaces values already taken from the main file,
  // generation 2, with those of the backup, which passes with 1.
  s.ApplyContentCheck(check);
  EXPECT_EQ(s.GetInt("generation"), 1);
  ASSERT_EQ(capture.size(), 1u);
  EXPECT_TRUE(capture.Contains(": the save is damaged; starting from the backup " + s.backupPath()));
  s.SetString("after", "check");
  ASSERT_TRUE(s.Save());
  // As with an unreadable file, the save leaves the good backup alone and sets the rejected main
  // file aside.
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 1);
  EXPECT_EQ(KeptAside(), (std::multimap<std::string, std::string>{{"prefs.json", damaged}}));

  // A good main file is left as it is; a backup failing the check is named
  // and kept aside before a save replaces it.
  capture.Clear();
  // The main file now has generation 1 and passes, while this backup has 2 and fails, the reverse
  // of the situation above.
  Write("prefs.json.bak", R"({"generation": {"int": 2}})");
  PreferenceStore good(dir_.string());
  good.ApplyContentCheck(check);
  EXPECT_EQ(good.GetString("after"), "check");
  ASSERT_EQ(capture.size(), 1u);
  EXPECT_TRUE(capture.Contains("Preference backup " + good.backupPath() + ": the save is damaged; it is kept aside"));
  good.SetInt("generation", 3);
  ASSERT_TRUE(good.Save());
  EXPECT_EQ(KeptAside().count("prefs.json.bak"), 1u);
  // The main file's generation 1 became the backup when 3 was saved.
  EXPECT_EQ(GenerationIn("prefs.json.bak"), 1);
}

TEST_F(PreferenceStoreTest, PlayerPrefsFrontReopensAFolder) {
  PlayerPrefs::Open(dir_.string());
  PlayerPrefs::SetInt("SlowPresentFrame", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Set but not saved, so opening the folder again reads the file and drops this value.
  PlayerPrefs::SetString("lost", "on reopen");
  PlayerPrefs::Open(dir_.string());
  EXPECT_EQ(PlayerPrefs::GetInt("SlowPresentFrame"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
  // PlayerPrefs is static and would otherwise stay open on a folder that TearDown is about to
  // delete.
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace engine
