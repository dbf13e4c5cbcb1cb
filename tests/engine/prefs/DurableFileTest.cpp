/*
 * Replaces files through DurableFile and checks that a write failing part way leaves the earlier
 * content whole and nothing else in the folder. The failures come from a limit on the bytes that
 * may be written, which is static and has to be lifted again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prefs/DurableFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder with the process id in its name, so that test processes running
// side by side do not share it. TearDown lifts the write limit too, even after a failed assertion.
class DurableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("flipride-durable-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    DurableFile::LimitWrites(std::nullopt);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Counts every entry, so a leftover temporary shows up whatever its name is.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
};

TEST_F(DurableFileTest, AWriteThatFailsPartWayLeavesTheOldFileWholeAndNoTemporary) {
  const fs::path file = dir_ / "store.json";
  std::string error;
  ASSERT_TRUE(DurableFile::Replace(file, "old content", error)) << error;
  // The new text has 34 bytes, so these limits stop the write before the first byte, near the
  // start and half way through.
  for (const std::size_t allowed : {0u, 5u, 17u}) {
    SCOPED_TRACE(allowed);
    DurableFile::LimitWrites(allowed);
    error.clear();
    EXPECT_FALSE(DurableFile::Replace(file, "new content, longer than the limit", error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    EXPECT_EQ(Read(file), "old content");
    EXPECT_EQ(FilesInFolder(), 1u) << "the temporary is removed";
  }
  DurableFile::LimitWrites(std::nullopt);
  ASSERT_TRUE(DurableFile::Replace(file, "new", error)) << error;
  EXPECT_EQ(Read(file), "new");
  // The finished file is readable and writable for its owner and closed to everyone else.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DurableFileTest, AFolderThatIsNotThereFailsWithTheFileNamed) {
  std::string error;
  // Replace does not create the missing folder; it returns false and puts the reason in the error
  // text.
  EXPECT_FALSE(DurableFile::Replace(dir_ / "missing" / "store.json", "x", error));
  EXPECT_NE(error.find("store.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
