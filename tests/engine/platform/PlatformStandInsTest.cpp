// The engine's platform stand-ins: the records they keep, answers on a
// later frame, links, the share outbox with its PNG, haptics and the device
// queries.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Image.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformRecorder.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/UrlOpener.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::PlatformRecorder;

// Parses one JSON document per line. The ordered type keeps the keys as they stand in the file, so
// a later dump() also shows their order; a line that is not JSON throws and fails the test.
std::vector<nlohmann::ordered_json> ReadLines(const std::string& path) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

// Reads in binary so that PNG bytes arrive unchanged. A file that cannot be opened gives an empty
// string, which the callers' comparisons then report.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest builds a new fixture object for each test, so each one gets its own TempDataFolder
// for as long as it runs.
class PlatformStandInsTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder_{"platform"};
};

TEST_F(PlatformStandInsTest, RecordsKeepKindFirstAndTimeLastAndAreAppendedOnFlush) {
  PlatformRecorder recorder("probe");
  recorder.Record("open", {{"url", "https://a.example"}});
  recorder.Record("close");
  EXPECT_FALSE(fs::exists(recorder.FilePath())) << "nothing is written before a flush";
  ASSERT_TRUE(recorder.Flush());
  recorder.Record("open", {{"url", "https://b.example"}});
  // The second flush has to add to the file: two lines from the first and one from this make the
  // three expected below.
  ASSERT_TRUE(recorder.Flush());

  EXPECT_EQ(recorder.FilePath(), (folder_.path() / "platform" / "probe.jsonl").string());
  const auto lines = ReadLines(recorder.FilePath());
  ASSERT_EQ(lines.size(), 3u);
  // Comparing the dumped text instead of single fields also pins the order of the keys.
  EXPECT_EQ(lines[0].dump(), R"({"kind":"open","url":"https://a.example","time":0.0})");
  EXPECT_EQ(lines[1].dump(), R"({"kind":"close","time":0.0})");
  EXPECT_EQ(recorder.Count("open"), 2u);
  EXPECT_EQ(recorder.Lines("open")[1]["url"], "https://b.example");
}

TEST_F(PlatformStandInsTest, PostedWorkRunsOnTheNextFrameAndWorkPostedThenOnTheOneAfter) {
  engine::HeadlessEngine engine;
  std::vector<std::string> journal;
  engine::MainThreadQueue::Post([&] {
    journal.push_back("first");
    // Posted while the queue is being worked off, so it must wait for the following frame; work
    // that posts itself again can then not keep one frame busy forever.
    engine::MainThreadQueue::Post([&] { journal.push_back("later"); });
  });
  engine::MainThreadQueue::Post([&] { journal.push_back("second"); });
  EXPECT_TRUE(journal.empty());
  engine.StepFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
  engine.StepFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "later"}));
}

TEST_F(PlatformStandInsTest, OnlyHttpAndHttpsLinksAreTaken) {
  struct Case {
    const char* name;
    std::string url;
    bool allowed;
  };
  // The accepted links show that the scheme is compared without regard to case. The refused ones
  // cover other schemes, text that a program could read as an option, a missing host and control
  // characters.
  const Case cases[] = {
      {"https", "https://chat.example/invite?id=3", true},
      {"http", "http://example.org", true},
      {"scheme case", "HTTPS://EXAMPLE.ORG/", true},
      {"file", "file:///etc/passwd", false},
      {"javascript", "javascript:alert(1)", false},
      {"option-like", "--help https://example.org", false},
      {"no host", "https:///path", false},
      {"empty", "", false},
      {"newline", "https://example.org/\nrm", false},
      {"delete char", std::string("https://example.org/\x7f"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::UrlOpener::IsAllowed(c.url), c.allowed);
  }
}

TEST_F(PlatformStandInsTest, LinksAreRecordedAndStartAProgramOnlyWhenAllowed) {
  // The opener's settings and records are static, so they are reset before the test and again at
  // its end.
  engine::UrlOpener::ResetForTests();
  // Desktop opening is off after the reset, so an acceptable link is written down and no program
  // is started.
  EXPECT_EQ(engine::UrlOpener::Open("https://example.org"), engine::UrlOpener::Result::Recorded);
  EXPECT_EQ(engine::UrlOpener::Open("ftp://example.org"), engine::UrlOpener::Result::Refused);
  const std::size_t taken = engine::Application::openedUrls().size();
  engine::Application::OpenURL("ftp://example.org");
  EXPECT_EQ(engine::Application::openedUrls().size(), taken) << "a refused link is not taken";

  engine::UrlOpener::SetDesktopOpeningAllowed(true);
  // The program "true" ignores its arguments and exits with success, so the Opened path runs
  // without a browser appearing.
  engine::UrlOpener::SetOpenerProgram("true");
  EXPECT_EQ(engine::UrlOpener::Open("https://example.org/a"), engine::UrlOpener::Result::Opened);
  engine::UrlOpener::SetOpenerProgram("flipride-no-such-opener");
  // A program that does not exist gives Failed, which is a different result from a link that was
  // Refused.
  EXPECT_EQ(engine::UrlOpener::Open("https://example.org/b"), engine::UrlOpener::Result::Failed);

  const auto lines = engine::UrlOpener::recorder().Lines("open");
  // Four calls to Open and one to Application::OpenURL make five records. The one at index 2 is
  // the refused link that went through Application.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["result"], "Recorded");
  EXPECT_EQ(lines[1]["result"], "Refused");
  EXPECT_EQ(lines[3]["result"], "Opened");
  EXPECT_EQ(lines[4]["result"], "Failed");
  EXPECT_TRUE(lines[4].contains("error"));
  engine::UrlOpener::ResetForTests();
}

// The PNG's pixels read back: signature, size, and the rows top first.
TEST_F(PlatformStandInsTest, SharingWritesTheImageAndTextToTheOutboxAndAnswersNextFrame) {
  engine::HeadlessEngine engine;
  engine::ShareSheet::ResetForTests();
  // One outcome is queued for two shares: the first takes NotShared and the second, with the queue
  // used up, gets Shared.
  engine::ShareSheet::QueueOutcomes({engine::ShareOutcome::NotShared});
  engine::Image image(2, 2);
  image.SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});  // bottom left
  image.SetPixel(1, 1, {0.0f, 0.0f, 1.0f, 1.0f});  // top right
  std::vector<engine::ShareOutcome> outcomes;
  engine::ShareSheet::Share("My collection", image, "Share.png",
                            [&](engine::ShareOutcome o) { outcomes.push_back(o); });
  // The name tries to climb out of the share's folder. The image must land in share-2 under the
  // plain name Share.png instead.
  engine::ShareSheet::Share("Again", image, "../escape.png", [&](engine::ShareOutcome o) { outcomes.push_back(o); });
  // No callback runs inside Share itself; the answers come with the next frame, in the order of
  // the calls.
  EXPECT_TRUE(outcomes.empty());
  engine.StepFrame();
  EXPECT_EQ(outcomes,
            (std::vector<engine::ShareOutcome>{engine::ShareOutcome::NotShared, engine::ShareOutcome::Shared}));

  const fs::path first = fs::path(engine::ShareSheet::OutboxPath()) / "share-1";
  EXPECT_EQ(ReadFile(first / "text.txt"), "My collection");
  EXPECT_TRUE(fs::exists(fs::path(engine::ShareSheet::OutboxPath()) / "share-2" / "Share.png"));
  EXPECT_FALSE(fs::exists(fs::path(engine::ShareSheet::OutboxPath()) / "escape.png"));

  const std::string png = ReadFile(first / "Share.png");
  // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4), so
  // anything up to 33 bytes has no room for pixels. This also keeps the fixed offsets below within
  // the string.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The chunk type follows the 8 signature bytes and the 4 length bytes, hence offset 12.
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // Width and height are big-endian numbers in bytes 16 to 19 and 20 to 23; for a size of 2 the
  // last byte of each tells enough.
  EXPECT_EQ(static_cast<unsigned char>(png[19]), 2u);  // width
  EXPECT_EQ(static_cast<unsigned char>(png[23]), 2u);  // height
  const std::size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // The chunk's length stands in the 4 bytes before its type, so p is the start of the chunk and
  // the data begins at p + 8.
  const auto* p = reinterpret_cast<const unsigned char*>(png.data()) + idat - 4;
  const uLong packed = (uLong(p[0]) << 24) | (uLong(p[1]) << 16) | (uLong(p[2]) << 8) | uLong(p[3]);
  // Each row is one filter byte and two pixels of four bytes, 9 in all, so two rows unpack to 18
  // bytes.
  std::vector<unsigned char> raw(2 * (1 + 2 * 4));
  uLongf rawSize = raw.size();
  // Z_OK needs a complete zlib stream, so this also requires the pixels to sit in a single IDAT
  // chunk.
  ASSERT_EQ(uncompress(raw.data(), &rawSize, p + 8, packed), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  // Row 0 of the file is the top row: transparent, then blue.
  EXPECT_EQ(raw[0], 0u);
  // Skips the filter byte and the four bytes of the transparent pixel, then red and green, to
  // reach blue at index 7.
  EXPECT_EQ(raw[1 + 4 + 2], 255u);
  // Row 1 is the bottom row: red first.
  EXPECT_EQ(raw[9 + 1], 255u);
  // The bottom row starts at 9, so its first pixel begins at 10 and has its alpha at 13.
  EXPECT_EQ(raw[9 + 1 + 3], 255u);

  const auto lines = engine::ShareSheet::recorder().Lines("share");
  ASSERT_EQ(lines.size(), 2u);
  // The record holds the name the file was given, not the one that was asked for.
  EXPECT_EQ(lines[1]["file"], "Share.png");
}

TEST_F(PlatformStandInsTest, HapticsPlayOnlyWhileEnabled) {
  engine::Haptics::ResetForTests();
  EXPECT_TRUE(engine::Haptics::Play("Light"));
  engine::Haptics::SetEnabled(false);
  EXPECT_FALSE(engine::Haptics::Play("Heavy"));
  const auto plays = engine::Haptics::recorder().Lines("play");
  // The call made while haptics were off is recorded too, marked as not played.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1]["haptic"], "Heavy");
  EXPECT_EQ(plays[1]["played"], false);
  engine::Haptics::ResetForTests();
}

TEST_F(PlatformStandInsTest, DeviceMemoryComesFromMeminfoAndThereIsNoApiLevel) {
  engine::SystemInfo::ResetForTests();
  // Each turn reads the first word of a line and skips the rest, so the loop stops with the stream
  // just before the number for MemTotal.
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  long long kb = 0;
  while (meminfo >> key && key != "MemTotal:") meminfo.ignore(1 << 16, '\n');
  ASSERT_TRUE(meminfo >> kb);
  // The kernel gives kilobytes and the engine whole megabytes, rounded down: 2047 kB would be 1.
  EXPECT_EQ(engine::SystemInfo::systemMemorySize(), static_cast<int>(kb / 1024));
  EXPECT_EQ(engine::SystemInfo::operatingSystemApiLevel(), -1);
  engine::SystemInfo::SetOperatingSystemApiLevel(28);
  EXPECT_EQ(engine::SystemInfo::operatingSystemApiLevel(), 28);
  // Takes back the API level set above, which is static and would reach later tests.
  engine::SystemInfo::ResetForTests();
}

}  // namespace
