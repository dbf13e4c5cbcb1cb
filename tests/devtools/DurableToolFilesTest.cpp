/*
 * Saves a slot file and a recordings file, then saves each again under a write limit and compares
 * what is left on disk. Both kinds go through one loop, which calls a save function with a
 * generation number so that the two attempts have different contents. The limit is a static
 * setting of DurableFile, switched on just before the second save and off right after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "devtools/chunks/ChunkRecordings.h"
#include "devtools/saveslots/SlotData.h"
#include "engine/prefs/DurableFile.h"
#include "support/TempDataFolder.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tools' files under the data folder: a save that fails part-way (a full
// disk) keeps the file that was there.
TEST(DurableToolFilesTest, AFailedWriteLeavesThePreviousFile) {
  testsupport::TempDataFolder folder("devtools-durable");
  const struct {
    const char* name;
    std::function<bool(const std::string&, int, std::string*)> save;
  } cases[] = {
      {"slot.xml",
       [](const std::string& path, int generation, std::string* error) {
         ZK::SlotData data;
         // The 200 filler characters push the file well past the limit of 30 set below, so the
         // second save cannot fit.
         data.Add("PlayerRank", "generation " + std::to_string(generation) + std::string(200, 'x'));
         return data.SerializeToFile(path, error);
       }},
      {"ChunkRecordings.json",
       [](const std::string& path, int generation, std::string* error) {
         ZK::ChunkRecordings recordings;
         ZK::ChunkRecording r;
         r.lastStepFrames = generation;
         r.steps.assign(20, {1, 2, 3});
         recordings.recordings["W0_Jump"].Add(r);
         return recordings.SaveToFile(path, error);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder.path() / c.name).string();
    std::string error;
    ASSERT_TRUE(c.save(path, 1, &error)) << error;
    const std::string first = Read(path);
    engine::DurableFile::LimitWrites(30);
    EXPECT_FALSE(c.save(path, 2, &error));
    // Lifted before the checks, so the limit cannot reach the next case's first save.
    engine::DurableFile::LimitWrites(std::nullopt);
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(Read(path), first);
  }
}

}  // namespace
