/*
 * Exercises the static DevLog front end: tag building, level filtering, formatting, the two
 * listener lists and the cutting of long messages. The fixture subscribes itself to the
 * severe-line list and holds a log capture, so a test can compare what listeners received with
 * what reached the platform log. The listener lists and the cached tag are static and outlive a
 * test, so TearDown has to undo SetUp, and tests that add listeners of their own remove them
 * before the captured locals go out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/DevLog.h"
#include "engine/object/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace ZK {
namespace {

using engine::LogType;

struct SevereLine {
  LogType level;
  std::string tag;
  std::string message;
};

class DevLogTest : public ::testing::Test {
 protected:
  // Tag caches its result, so a value left by an earlier test is dropped here; the next call then
  // takes the last dotted part of io.flipride.game and upper-cases it to GAME.
  void SetUp() override {
    engine::Application::SetIdentifier("io.flipride.game");
    DevLog::ResetTagCache();
    DevLog::OnSevereLog.AddListener(Subscriber());
  }
  void TearDown() override {
    // Removal relies on two events built from the same object and method counting as equal. If the
    // entry stayed, the static list would keep pointing at a destroyed fixture.
    DevLog::OnSevereLog.RemoveListener(Subscriber());
    engine::Application::ResetForTests();
    DevLog::ResetTagCache();
  }

  DevLog::LogEvent Subscriber() { return {this, &DevLogTest::OnSevere}; }
  void OnSevere(LogType level, const std::string& tag, const std::string& message) {
    severe.push_back({level, tag, message});
  }

  // Holds what reached the platform log, while severe holds what the listener list delivered; the
  // tests check both because the two paths are separate.
  engine::LogCapture capture;
  std::vector<SevereLine> severe;
};

TEST_F(DevLogTest, TagIsTheShortUpperCasedApplicationName) {
  EXPECT_EQ("GAME", DevLog::Tag());
  EXPECT_EQ("[GAME][Save]", DevLog::BuildTag("Save"));
  // An empty name keeps its brackets, so a line still has two bracketed fields.
  EXPECT_EQ("[GAME][]", DevLog::BuildTag(""));

  // Cached until reset.
  engine::Application::SetIdentifier("flipride");
  EXPECT_EQ("GAME", DevLog::Tag());
  DevLog::ResetTagCache();
  // With no dot in the identifier the whole of it becomes the tag.
  EXPECT_EQ("FLIPRIDE", DevLog::Tag());
  engine::Application::SetIdentifier("com.Studio.Game2.");
  DevLog::ResetTagCache();
  // The part after the last dot is empty here, and the tag stays empty instead of falling back to
  // GAME2.
  EXPECT_EQ("", DevLog::Tag());
}

TEST_F(DevLogTest, OnlySevereLevelsAreEmitted) {
  struct Row {
    LogType level;
    bool emitted;
  };
  // The two casts pass raw numbers beside the named levels; neither may be emitted, so a level has
  // to be recognised as severe to get through.
  const Row rows[] = {
      {LogType::Error, true},
      {LogType::Assert, true},
      {LogType::Warning, false},
      {LogType::Log, false},
      {LogType::Exception, true},
      {static_cast<LogType>(7), false},
      {static_cast<LogType>(40), false},
  };
  for (const Row& r : rows) {
    capture.Clear();
    severe.clear();
    DevLog::Log(r.level, "Core", "line");
    const std::size_t expected = r.emitted ? 1 : 0;
    EXPECT_EQ(expected, capture.size()) << static_cast<int>(r.level);
    // Fatal because severe[0] is read below; a wrong count ends the test instead of indexing an
    // empty vector.
    ASSERT_EQ(expected, severe.size()) << static_cast<int>(r.level);
    if (r.emitted) {
      EXPECT_EQ(r.level, capture.entries()[0].type);
      EXPECT_EQ(r.level, severe[0].level);
      EXPECT_EQ("[GAME][Core]", severe[0].tag);
      EXPECT_EQ("line", severe[0].message);
    }
  }
}

TEST_F(DevLogTest, EveryLevelReachesTheAnyLineListenersWhileOnlySevereOnesAreWrittenOut) {
  std::vector<SevereLine> any;
  // The event is kept in a variable so that RemoveListener gets the same value as AddListener. Its
  // lambda writes to a local by reference, so it must be removed before that local dies.
  const DevLog::LogEvent listener =
      DevLog::LogEvent::Bind(&any, [&](LogType level, const std::string& tag, const std::string& message) {
        any.push_back({level, tag, message});
      });
  DevLog::OnEveryLog.AddListener(listener);
  DevLog::LogWarning("Ads", "Initialization already completed.");
  DevLog::Log("Ads", "ready {0}", 1);
  DevLog::LogError("Ads", "broken");
  DevLog::OnEveryLog.RemoveListener(listener);
  DevLog::LogWarning("Ads", "not heard");

  ASSERT_EQ(any.size(), 3u);
  EXPECT_EQ(any[0].level, LogType::Warning);
  EXPECT_EQ(any[0].tag, "[GAME][Ads]");
  EXPECT_EQ(any[0].message, "Initialization already completed.");
  EXPECT_EQ(any[1].message, "ready 1");
  // Only the LogError call is severe; the warnings and the plain line reach the any-line list and
  // nothing else.
  EXPECT_EQ(capture.size(), 1u);
  EXPECT_EQ(severe.size(), 1u);
}

TEST_F(DevLogTest, ShorthandsPickTheirLevelAndFormat) {
  engine::Object context("Bike");
  DevLog::LogError("Save", "slot {0} of {1}", 2, 3);
  DevLog::LogAssert(&context, "Save", "checked");
  DevLog::LogError(&context, "Save", "{0:F1}", 0.25);
  DevLog::LogWarning("Core", "dropped {0}", 1);
  DevLog::Log("Core", "dropped");
  DevLog::LogWarning(&context, "Core", "dropped");
  DevLog::Log(&context, LogType::Error, "Save", "{0}{0}", 'x');

  // Seven calls went in. The two warnings and the plain Log line are dropped, which leaves error,
  // assert, error and the explicit Error line in call order.
  const auto lines = capture.entries();
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(LogType::Error, lines[0].type);
  EXPECT_NE(std::string::npos, lines[0].message.find("[GAME][Save]"));
  EXPECT_NE(std::string::npos, lines[0].message.find("slot 2 of 3"));
  EXPECT_EQ(LogType::Assert, lines[1].type);
  EXPECT_EQ("Bike", lines[1].contextName);
  ASSERT_EQ(4u, severe.size());
  EXPECT_EQ("slot 2 of 3", severe[0].message);
  EXPECT_EQ(LogType::Assert, severe[1].level);
  // 0.25 lies exactly between 0.2 and 0.3, and the expected result rounds the tie away from zero;
  // a half-to-even rounding would give 0.2.
  EXPECT_EQ("0.3", severe[2].message);
  EXPECT_EQ("xx", severe[3].message);
  // Without arguments a message is not a format.
  severe.clear();
  DevLog::LogError("Save", "{not a format}");
  ASSERT_EQ(1u, severe.size());
  EXPECT_EQ("{not a format}", severe[0].message);
}

TEST_F(DevLogTest, ExceptionsAlwaysReachTheLogWithTheirFullText) {
  const std::runtime_error failure("disk full");
  DevLog::LogException("Save", failure);
  ASSERT_EQ(1u, capture.Count(LogType::Exception));
  ASSERT_EQ(1u, severe.size());
  EXPECT_EQ(LogType::Exception, severe[0].level);
  EXPECT_EQ("[GAME][Save]", severe[0].tag);
  EXPECT_EQ(engine::ExceptionText(failure), severe[0].message);
  EXPECT_NE(std::string::npos, severe[0].message.find("runtime_error"));
  EXPECT_NE(std::string::npos, severe[0].message.find("disk full"));
}

TEST_F(DevLogTest, EveryLevelReachesTheListenersOfEveryLine) {
  std::vector<SevereLine> every;
  const DevLog::LogEvent listener =
      DevLog::LogEvent::Bind(&every, [&](LogType level, const std::string& tag, const std::string& message) {
        every.push_back({level, tag, message});
      });
  DevLog::OnEveryLog.AddListener(listener);
  DevLog::Log("Rewards", "plain {0}", 1);
  DevLog::LogWarning("Rewards", "warned");
  DevLog::LogError("Rewards", "failed");
  DevLog::LogException("Currencies", std::runtime_error("Hard had an overflow"));
  DevLog::OnEveryLog.RemoveListener(listener);
  DevLog::Log("Rewards", "not heard");

  ASSERT_EQ(4u, every.size());
  EXPECT_EQ(LogType::Log, every[0].level);
  EXPECT_EQ("[GAME][Rewards]", every[0].tag);
  EXPECT_EQ("plain 1", every[0].message);
  EXPECT_EQ(LogType::Warning, every[1].level);
  EXPECT_EQ(LogType::Error, every[2].level);
  EXPECT_EQ(LogType::Exception, every[3].level);
  EXPECT_EQ("[GAME][Currencies]", every[3].tag);
  EXPECT_NE(std::string::npos, every[3].message.find("Hard had an overflow"));
  // The platform log and the severe listeners still see only their levels.
  EXPECT_EQ(2u, capture.size());
  EXPECT_EQ(2u, severe.size());
}

// When formatting fails, the result is the untouched format followed by the reason in parentheses,
// so a bad log call still yields a readable line. The failures tried are an index past the last
// argument, a brace that is never closed and a specifier the integer does not accept.
TEST_F(DevLogTest, FormatSafelyNeverThrows) {
  EXPECT_EQ("a 5", DevLog::FormatSafely("a {0}", 5));
  EXPECT_EQ(std::string("{1} (FORMAT EXCEPTION: ") + kFormatIndexMessage + ")", DevLog::FormatSafely("{1}", 5));
  EXPECT_EQ(std::string("{0 (FORMAT EXCEPTION: ") + kFormatErrorMessage + ")", DevLog::FormatSafely("{0", 5));
  EXPECT_EQ(std::string("{0:K} (FORMAT EXCEPTION: ") + kFormatSpecifierMessage + ")", DevLog::FormatSafely("{0:K}", 5));
  DevLog::LogError("Save", "{3}", 1);
  ASSERT_EQ(1u, severe.size());
  EXPECT_EQ(std::string("{3} (FORMAT EXCEPTION: ") + kFormatIndexMessage + ")", severe[0].message);
}

// Adding the same event twice leaves one entry, so one line gives one call and a single removal
// ends it.
TEST_F(DevLogTest, SevereSubscribersFollowSetRules) {
  int calls = 0;
  const DevLog::LogEvent counter =
      DevLog::LogEvent::Bind(&calls, [&calls](LogType, const std::string&, const std::string&) { ++calls; });
  DevLog::OnSevereLog.AddListener(counter);
  DevLog::OnSevereLog.AddListener(counter);
  DevLog::LogError("Core", "one");
  EXPECT_EQ(1, calls);
  DevLog::OnSevereLog.RemoveListener(counter);
  DevLog::LogError("Core", "two");
  EXPECT_EQ(1, calls);
  // The fixture's own listener heard both lines, so removing the counter left the other entry in
  // place.
  EXPECT_EQ(2u, severe.size());
}

std::vector<std::string> Pieces(const std::string& message) {
  std::vector<std::string> pieces;
  // Each piece is copied into a string because a string_view owns nothing and its characters need
  // not outlast the callback.
  DevLog::LogLongMessage(message, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

// Counts UTF-16 units in valid UTF-8 text without decoding it. Continuation bytes (10xxxxxx) are
// skipped; a lead byte counts one, or two from 0xF0 up, where four bytes encode a code point above
// U+FFFF. So C3 A9 counts 1 and F0 9F 98 80 counts 2.
std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  // The unsigned type matters: as a negative signed char, a lead byte would never compare as 0xF0
  // or more.
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

TEST_F(DevLogTest, LongMessagesAreCutInto512UnitPieces) {
  struct Row {
    std::string message;
    std::vector<std::size_t> units;
  };
  std::string two;
  for (int i = 0; i < 600; ++i) two += "\xC3\xA9";  // e acute: two bytes, one unit
  const std::string astral = "\xF0\x9F\x98\x80";    // a surrogate pair
  // The limit counts units, not bytes: 600 two-byte letters split into 512 and 88. A surrogate
  // pair is never halved: after 511 x it would end at 513, so the first piece stops at 511 and the
  // next holds the pair and b, 3 units. After 510 x it fills the piece to exactly 512. An empty
  // message produces no piece at all.
  const std::vector<Row> rows = {
      {std::string(1300, 'x'), {512, 512, 276}},
      {std::string(512, 'x'), {512}},
      {std::string(513, 'x'), {512, 1}},
      {"", {}},
      {two, {512, 88}},
      {std::string(511, 'x') + astral + "b", {511, 3}},
      {std::string(510, 'x') + astral + "b", {512, 1}},
  };
  for (const Row& r : rows) {
    const auto pieces = Pieces(r.message);
    std::vector<std::size_t> units;
    std::string joined;
    for (const auto& p : pieces) {
      units.push_back(Utf16Units(p));
      joined += p;
    }
    EXPECT_EQ(r.units, units) << r.message.size();
    // Joining the pieces must restore the message byte for byte, so a cut adds and loses nothing.
    EXPECT_EQ(r.message, joined);
  }
}

TEST_F(DevLogTest, TraceHelperWritesItsFixedText) {
  DevLog::TraceHelper();
  EXPECT_TRUE(capture.Contains("TRACE HELPER"));
  // The trace text goes to the platform log without passing through the severe listeners.
  EXPECT_TRUE(severe.empty());
}

}  // namespace
}  // namespace ZK
