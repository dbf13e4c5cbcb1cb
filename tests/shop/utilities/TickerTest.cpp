/*
 * Steps a headless engine in frames of 0.05 seconds and checks when shared interval tickers call
 * their listeners. Listeners write their label and the game time into a journal, so one comparison
 * covers the order, the number and the moment of the ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "shop/utilities/Ticker.h"

namespace {

using ZK::TimeSpan;
using ZK::Shop::Utilities::Ticker;

class TickerTest : public ::testing::Test {
 protected:
  // The time scale is global, so it is put back here even when a test stops halfway with it at
  // zero.
  ~TickerTest() override { engine::Time::SetTimeScale(1.0f); }

  // A listener that writes `label@<game time in tenths>` into the journal.
  Ticker::Listener Journal(std::string label) {
    return Ticker::Listener::From([this, label] {
      // Rounds to the nearest tenth with halves going up, so 0.25 seconds is written as 3.
      journal.push_back(label + "@" + std::to_string(static_cast<int>(engine::Time::time() * 10.0 + 0.5)));
    });
  }

  engine::HeadlessEngine engine{0.05};
  std::vector<std::string> journal;
};

// The name carries the interval, with a fraction only when there is one.
TEST_F(TickerTest, OneTickerPerIntervalNamedByItUnderTheTickersRoot) {
  Ticker* second = Ticker::Get(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Ticker::Get(TimeSpan::FromSeconds(1)), second);
  Ticker* quarter = Ticker::Get(TimeSpan::FromSeconds(0.25));
  EXPECT_NE(quarter, second);

  EXPECT_EQ(second->gameObject()->name(), "Interval: 00:00:01");
  EXPECT_EQ(quarter->gameObject()->name(), "Interval: 00:00:00.2500000");
  engine::Transform* root = second->transform()->parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->gameObject()->name(), "Tickers");
  EXPECT_EQ(quarter->transform()->parent(), root);
  EXPECT_TRUE(second->isInitialized());
}

TEST_F(TickerTest, FirstTickComesOneIntervalAfterTheStartAndRepeats) {
  Ticker* ticker = Ticker::Get(TimeSpan::FromSeconds(1));
  ticker->AddTick(Journal("a"));
  // The extra hundredth makes sure the frame that reaches three seconds is included.
  engine.StepSeconds(3.01);
  EXPECT_EQ(journal, (std::vector<std::string>{"a@10", "a@20", "a@30"}));
}

TEST_F(TickerTest, NoTickWhileTheTimeScaleIsZero) {
  Ticker* ticker = Ticker::Get(TimeSpan::FromSeconds(1));
  ticker->AddTick(Journal("a"));
  engine::Time::SetTimeScale(0.0f);
  // Five seconds of frames pass without any game time, so no tick is owed when the scale returns.
  engine.StepSeconds(5.0);
  EXPECT_TRUE(journal.empty());
  engine::Time::SetTimeScale(1.0f);
  engine.StepSeconds(1.01);
  EXPECT_EQ(journal.size(), 1u);
}

// Listeners run in the order they were added, and one added twice is called twice. A removal takes
// away one registration, so one call of it remains at 0.5 seconds; the late listener is already
// gone, so removing it again answers false.
TEST_F(TickerTest, MulticastListenersAndRemovalDuringATick) {
  Ticker* ticker = Ticker::Get(TimeSpan::FromSeconds(0.25));
  Ticker::Listener twice = Journal("twice");
  ticker->AddTick(twice);
  ticker->AddTick(twice);
  Ticker::Listener late = Journal("late");
  // Removes `late` while the first tick runs: it is still called in that tick.
  ticker->AddTick(Ticker::Listener::From([&] { ticker->RemoveTick(late); }));
  ticker->AddTick(late);

  engine.StepSeconds(0.26);
  EXPECT_EQ(journal, (std::vector<std::string>{"twice@3", "twice@3", "late@3"}));
  journal.clear();
  EXPECT_TRUE(ticker->RemoveTick(twice));
  EXPECT_FALSE(ticker->RemoveTick(late));
  engine.StepSeconds(0.25);
  EXPECT_EQ(journal, (std::vector<std::string>{"twice@5"}));
}

// 0.5 seconds running, 2 seconds off and a full new second give 3.5. Had the first half second
// been kept, the tick would have come at 3.0.
TEST_F(TickerTest, DisablingStopsTheTicksAndEnablingRestartsTheInterval) {
  Ticker* ticker = Ticker::Get(TimeSpan::FromSeconds(1));
  ticker->AddTick(Journal("a"));
  engine.StepSeconds(0.5);
  ticker->gameObject()->SetActive(false);
  engine.StepSeconds(2.0);
  ticker->gameObject()->SetActive(true);
  engine.StepSeconds(1.01);
  EXPECT_EQ(journal, (std::vector<std::string>{"a@35"}));
}

}  // namespace
