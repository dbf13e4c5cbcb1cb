/*
 * Checks where the save keys come from: the two environment variables first, then the save.key
 * file, then a freshly made file if creation is allowed. The fixture gives a test its own folder
 * and clears both variables, so the test body alone decides which sources exist. Failures come
 * back as an empty result with a text in the shared problem member, while warnings go to the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/save/AESEncryption.h"
#include "core/save/SaveKeySettings.h"
#include "core/save/SaveTestSupport.h"
#include "engine/platform/Log.h"

namespace ZK::SaveSystem {
namespace {

class SaveKeySettingsTest : public ::testing::Test {
 protected:
  savetest::TempDataFolder folder;
  // Members, not locals, so that keys set in the developer's shell stay out of the whole test and
  // come back when the fixture goes.
  savetest::ScopedEnv k1{SaveKeySettings::Key1Variable, nullptr};
  savetest::ScopedEnv k2{SaveKeySettings::Key2Variable, nullptr};

  std::string problem;

  std::string KeyFile() const { return (folder.path() / "save.key").string(); }
  std::optional<SaveKeys> Resolve(bool create) { return SaveKeySettings::Resolve(folder.str(), create, problem); }
  // The temporary stream closes at the end of its statement, so the mode is set on a finished
  // file. Mode 0600 keeps the warning about open permissions out of tests that count log lines.
  void WriteFile(const std::string& text) const {
    std::ofstream(KeyFile()) << text;
    ::chmod(KeyFile().c_str(), 0600);
  }
};

TEST_F(SaveKeySettingsTest, FirstStartMakesAPrivateKeyFileThatLaterStartsRead) {
  engine::LogCapture capture;
  const auto made = Resolve(true);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->key2.size(), SaveKeySettings::Key2Length);
  EXPECT_EQ(made->key1.size(), 92u);
  AESEncryption aes;
  EXPECT_TRUE(aes.LoadData(made->key1, made->key2));

  struct stat st {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Creation is still allowed here, yet the existing file must win: a new pair would make saves
  // written with the first one unreadable.
  const auto again = Resolve(true);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->key1, made->key1);
  EXPECT_EQ(again->key2, made->key2);
  for (const auto& entry : capture.entries()) {
    EXPECT_EQ(entry.message.find(made->key1), std::string::npos);
    EXPECT_EQ(entry.message.find(made->key2), std::string::npos);
  }
  EXPECT_EQ(capture.Count(engine::LogType::Error), 0u);
}

TEST_F(SaveKeySettingsTest, EnvironmentComesBeforeTheFile) {
  WriteFile("key1=FILE1\nkey2=FILE2\n");
  {
    savetest::ScopedEnv e1(SaveKeySettings::Key1Variable, "ENV1");
    savetest::ScopedEnv e2(SaveKeySettings::Key2Variable, "ENV2");
    const auto keys = Resolve(true);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->key1, "ENV1");
    EXPECT_EQ(keys->key2, "ENV2");
  }
  {
    // The sources are merged key by key: key2 comes from the variable and key1 still from the
    // file.
    savetest::ScopedEnv e2(SaveKeySettings::Key2Variable, "ENV2");
    const auto keys = Resolve(true);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->key1, "FILE1");
    EXPECT_EQ(keys->key2, "ENV2");
  }
  savetest::ScopedEnv e1(SaveKeySettings::Key1Variable, "ENV1");
  savetest::ScopedEnv e2(SaveKeySettings::Key2Variable, "ENV2");
  std::filesystem::remove(KeyFile());
  ASSERT_TRUE(Resolve(true));
  EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

// The caller turns the problem into its one line for the player; the loader
// itself logs nothing.
TEST_F(SaveKeySettingsTest, MissingOrBadSourcesGiveNoKeysAndTouchNothing) {
  engine::LogCapture capture;
  EXPECT_FALSE(Resolve(false));
  EXPECT_EQ(problem, "is missing or unreadable");
  EXPECT_FALSE(std::filesystem::exists(KeyFile()));

  {
    // One key in the environment, no file: the other cannot be had.
    savetest::ScopedEnv e1(SaveKeySettings::Key1Variable, "ENV1");
    EXPECT_FALSE(Resolve(true));
    EXPECT_EQ(problem, "is missing or unreadable");
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
  }

  // Nothing at all, one key missing, no key line, and an unknown third key. A refused file must
  // stay as it was even with creation allowed, since it may hold the only keys of existing saves.
  for (const char* text : {"", "key1=only\n", "garbage\n", "key1=a\nkey2=b\nkey3=c\n"}) {
    WriteFile(text);
    EXPECT_FALSE(Resolve(true)) << text;
    EXPECT_EQ(problem.rfind("is malformed: it needs one line key1=", 0), 0u) << problem;
    std::ifstream in(KeyFile());
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text);
  }
  EXPECT_EQ(capture.entries().size(), 0u);
}

TEST_F(SaveKeySettingsTest, FileReadableByOthersIsReported) {
  WriteFile("# comment\r\nkey1 = K1 \r\nkey2=K2\r\n");
  ::chmod(KeyFile().c_str(), 0644);
  engine::LogCapture capture;
  const auto keys = Resolve(true);
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->key1, "K1");
  EXPECT_EQ(keys->key2, "K2");
  EXPECT_TRUE(capture.Contains("0600"));
}

TEST_F(SaveKeySettingsTest, WritingNeverReplacesAnExistingFile) {
  WriteFile("key1=A\nkey2=B\n");
  engine::LogCapture capture;
  // Both out values start wrong, so the checks prove that the calls set them. False with no error
  // text means the file was already there.
  std::string error = "not cleared";
  EXPECT_FALSE(SaveKeySettings::WriteKeyFile(KeyFile(), SaveKeys("C", "D"), error));
  EXPECT_EQ(error, "");
  bool malformed = true;
  const auto keys = SaveKeySettings::ReadKeyFile(KeyFile(), malformed);
  ASSERT_TRUE(keys);
  EXPECT_FALSE(malformed);
  EXPECT_EQ(keys->key1, "A");
}

}  // namespace
}  // namespace ZK::SaveSystem
