/*
 * Logs through the static Debug functions and reads the results back from a LogCapture, which
 * holds the entries delivered while it is alive. Sinks and stack trace levels belong to the
 * process rather than to one test, so a capture has to exist before the calls it should see, and
 * the fixture puts the levels back afterwards. Exceptions are checked both as logged entries and
 * as the text built from them directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/object/Object.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Pairs a standard exception with TracedException, so that a test can expect stack frames in its
// text although the object is constructed and not thrown.
class TracedError : public std::runtime_error, public TracedException {
 public:
  using std::runtime_error::runtime_error;
};

// Saves the stack trace level of log types 0 to 4 and restores them, because a level set in one
// test would otherwise carry over into the next. The enum's number is the array index.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int t = 0; t < 5; ++t) saved_[t] = Debug::GetStackTraceLogType(static_cast<LogType>(t));
  }
  void TearDown() override {
    for (int t = 0; t < 5; ++t) Debug::SetStackTraceLogType(static_cast<LogType>(t), saved_[t]);
  }
  StackTraceLogType saved_[5];
};

TEST_F(LogTest, CaptureSeesTypeTextAndContext) {
  LogCapture capture;
  Object ctx("Bike");
  Debug::Log(LogType::Warning, "careful", &ctx);
  Debug::LogError("broken");
  Debug::Log("plain");

  auto entries = capture.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, LogType::Warning);
  EXPECT_EQ(entries[0].message, "careful");
  EXPECT_EQ(entries[0].contextName, "Bike");
  EXPECT_EQ(entries[1].type, LogType::Error);
  EXPECT_EQ(entries[2].type, LogType::Log);
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
  // The search is for a part of the message: "roke" lies inside "broken".
  EXPECT_TRUE(capture.Contains("roke"));
}

TEST_F(LogTest, StackTraceDetailFollowsTheLevelSetting) {
  Debug::SetStackTraceLogType(LogType::Error, StackTraceLogType::None);
  Debug::SetStackTraceLogType(LogType::Warning, StackTraceLogType::ScriptOnly);
  Debug::SetStackTraceLogType(LogType::Log, StackTraceLogType::Full);
  LogCapture capture;
  Debug::LogError("e");
  Debug::LogWarning("w");
  Debug::Log("l");
  auto entries = capture.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].stackTrace.empty());
  EXPECT_NE(entries[1].stackTrace.find("  at "), std::string::npos);
  // Full keeps library frames that script-only leaves out; with everything
  // linked statically up to main() there may be none to leave out.
  EXPECT_NE(entries[2].stackTrace.find("  at "), std::string::npos);
  EXPECT_GE(entries[2].stackTrace.size(), entries[1].stackTrace.size());
}

TEST_F(LogTest, ExceptionsAreLoggedWithTypeMessageAndNestedCause) {
  LogCapture capture;
  try {
    try {
      throw std::out_of_range("index 7");
    } catch (...) {
      // std::throw_with_nested attaches the exception being handled, so it has to run inside the
      // catch block; elsewhere there would be no cause to log.
      std::throw_with_nested(std::runtime_error("loading failed"));
    }
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  ASSERT_EQ(capture.size(), 1u);
  auto e = capture.entries()[0];
  EXPECT_EQ(e.type, LogType::Exception);
  EXPECT_NE(e.message.find("loading failed"), std::string::npos);
  EXPECT_NE(e.message.find(" ---> std::out_of_range: index 7"), std::string::npos);

  Debug::SetStackTraceLogType(LogType::Exception, StackTraceLogType::ScriptOnly);
  TracedError traced("with trace");
  EXPECT_EQ(ExceptionTypeName(traced), "engine::(anonymous namespace)::TracedError");
  std::string text = ExceptionText(traced);
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // prefix test.
  EXPECT_EQ(text.rfind("engine::(anonymous namespace)::TracedError: with trace\n", 0), 0u) << text;
  EXPECT_NE(text.find("  at "), std::string::npos);
}

TEST_F(LogTest, SinksMayLogAndThreadsDeliverWholeLines) {
  LogCapture capture;
  int depth = 0;
  int id = Debug::AddSink([&](const LogEntry& e) {
    // The counter is touched for "outer" alone, and the nested entry "inner" fails the comparison,
    // so the sink cannot recurse without end.
    if (e.message == "outer" && depth++ == 0) Debug::Log("inner");
  });
  Debug::Log("outer");
  Debug::RemoveSink(id);
  EXPECT_EQ(capture.CountContaining("inner"), 1u);

  capture.Clear();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 50; ++i) Debug::LogWarning("from a worker");
    });
  for (auto& t : threads) t.join();
  // 4 threads with 50 lines each give 200; a lost or mangled line would lower the count.
  EXPECT_EQ(capture.CountContaining("from a worker"), 200u);
}

TEST_F(LogTest, CapturesNest) {
  LogCapture outer;
  {
    LogCapture inner;
    Debug::Log("one");
    EXPECT_EQ(inner.size(), 1u);
  }
  Debug::Log("two");
  // The inner capture did not take "one" away from the outer one, which therefore holds both
  // lines.
  EXPECT_EQ(outer.size(), 2u);
}

}  // namespace
}  // namespace engine
