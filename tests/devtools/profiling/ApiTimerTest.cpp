/*
 * Checks the line a scoped timer writes and the set of lines the benchmark groups produce.
 * FormatLine is tested directly with tick counts, so the unit choice does not depend on real
 * timing; the tests that run timers look at the start or end of a line, not at durations. The
 * benchmark groups run with zero iterations, which still yields one line per label in the caller's
 * vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/profiling/APITest.h"
#include "devtools/profiling/ApiTimer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"

namespace {

TEST(ApiTimerTest, TicksBelowTenThousandThenMicrosecondsUntilAWholeMillisecond) {
  struct Case {
    const char* name;
    std::int64_t ticks;
    const char* add;
    const char* line;
  };
  // One microsecond is 1000 ticks and one millisecond 1,000,000. 9999 stays in ticks; 499'999
  // would be 0ms and is shown as 500us; 2'500'000 is 2.5ms and rounds up to 3.
  const Case cases[] = {
      {"ticks keep an empty addition at the end", 9999, "", "Profiled blk: 9999 ticks "},
      {"ten thousand ticks leave the tick form", 10000, "", "Profiled blk: 10us "},
      {"under half a millisecond would round to 0ms", 499'999, "x", "Profiled blk: 500us x"},
      {"half a millisecond rounds up to 1ms", 500'000, "", "Profiled blk: 1ms "},
      {"milliseconds round to whole numbers", 2'500'000, "x", "Profiled blk: 3ms x"},
      {"a long block", 1'234'400'000, "", "Profiled blk: 1234ms "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZK::ApiTimer::FormatLine("blk", c.ticks, c.add), c.line);
  }
}

TEST(ApiTimerTest, WritesOneLineWhenTheScopeEnds) {
  std::vector<std::string> lines;
  {
    // The line is written when the timer is destroyed, so the inner block decides when it appears,
    // and addMessage may still be set until then.
    ZK::ApiTimer timer("scope", &lines);
    timer.addMessage = "extra";
    EXPECT_TRUE(lines.empty());
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Profiled scope: ", 0), 0u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 5), "extra");
}

TEST(ApiTimerTest, EveryGroupWritesOneLinePerLabelEvenWithNoIterations) {
  engine::HeadlessEngine engine;
  auto* test = engine::GameObject::Create("APITest")->AddComponent<ZK::APITest>();
  std::vector<std::string> lines;
  test->results = &lines;
  test->RunNow(0);
  test->GetComponentTests(0);
  ZK::APITest::Vector3Tests(0, &lines);
  test->StringConcats(0);

  // Same order as the four calls above; moving a call means moving its labels.
  const char* labels[] = {"Call Me",
                          "On Int",
                          "Event 1 listener",
                          "Event 2 listeners",
                          "Event int listener",
                          "Event 2 int listener",
                          "Built-in property",
                          "GetComponent<T>",
                          "GetComponent",
                          "Vector3 Distance",
                          "Vector3 SqrMagnitude",
                          "Vector3 SqrMagnitude manual",
                          "Vector3 Magnitude",
                          "Vector3 Magnitude manual",
                          "String + concat",
                          "String.format",
                          "String $ interpolation",
                          "String builder",
                          "String builder recycled",
                          "String builder args foreach",
                          "String builder args for"};
  // Stops on a count mismatch, since the loop indexes labels by the number of lines.
  ASSERT_EQ(lines.size(), std::size(labels));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(labels[i]);
    EXPECT_EQ(lines[i].rfind(std::string("Profiled ") + labels[i] + ": ", 0), 0u);
  }
}

TEST(ApiTimerTest, StringBuilderHelpersAppendEveryItemInOrder) {
  std::ostringstream a;
  std::ostringstream b;
  // The spaces in the result come from the middle item; nothing is put between items.
  const std::vector<std::any> items{1, " 2 ", 3.5};
  ZK::APITest::AppendForEach(a, items);
  ZK::APITest::AppendFor(b, items);
  EXPECT_EQ(a.str(), "1 2 3.5");
  EXPECT_EQ(b.str(), "1 2 3.5");
}

}  // namespace
