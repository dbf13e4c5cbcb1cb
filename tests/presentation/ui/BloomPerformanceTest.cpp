/*
 * Steps a headless engine through frames of simulated bloom cost and checks how BloomPerformance
 * lowers, switches off or accepts the effect. The cost enters through a render hook and the
 * profiler, runs are started and finished by a fake, and the verdict is read back from the player
 * preferences and the bloom settings. Further tests cover the bloom pass on raw pixels and the
 * averaging that turns recorder samples into milliseconds. A frame's cost reaches a recorder when
 * the next frame begins, which is why the tests step the engine before they read samples.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/util/Port.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "presentation/ui/BloomPerformance.h"
#include "presentation/ui/PerformanceMeasure.h"
#include "support/TempDataFolder.h"

namespace {

using flipride::BloomPerformance;

// Stands in for the run state and keeps one pair of callbacks, so a later registration replaces
// the earlier one. The removed flag is never reset: after the first removal this object delivers
// no more events for the rest of the test.
class Runs : public flipride::IRunEvents {
 public:
  void AddRunListeners(const ZK::Callback<>& s, const ZK::Callback<>& f) override {
    started = s;
    finished = f;
  }
  void RemoveRunListeners(const ZK::Callback<>&, const ZK::Callback<>&) override { removed = true; }
  // As the run state raises them: nothing reaches a listener that left.
  void Start() {
    if (!removed) started();
  }
  void Finish() {
    if (!removed) finished();
  }
  ZK::Callback<> started, finished;
  bool removed = false;
};

class BloomPerformanceTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine already exists when the frame rate and
  // refresh rate are set. Both must be in place before Make, whose first frame lets the component
  // choose its window.
  BloomPerformanceTest() {
    engine::Time::SetTargetFrameRate(60);
    engine::Resolution r = engine::Screen::currentResolution();
    r.refreshRateHz = 120.0f;
    engine::Screen::SetCurrentResolution(r);
    profile.bloom.emplace();
  }
  // The resolution is static state that outlasts the fixture, so the refresh rate is put back to
  // 60 Hz for later tests.
  ~BloomPerformanceTest() override {
    engine::Resolution r = engine::Screen::currentResolution();
    r.refreshRateHz = 60.0f;
    engine::Screen::SetCurrentResolution(r);
  }

  // After its first frame; empty once it removed itself.
  engine::Ref<BloomPerformance> Make() {
    auto* bloom = engine::GameObject::Create("Bloom")->AddComponent<BloomPerformance>();
    // Assigned before the first frame is stepped, because that frame already applies stored values
    // to the profile.
    bloom->volume = &profile;
    // The reference is taken before stepping because the component may remove itself during that
    // frame; the raw pointer could not tell the caller so.
    engine::Ref<BloomPerformance> kept(bloom);
    engine.StepFrame();
    return kept;
  }
  // Every frame the bloom pass costs `ms`.
  void CostPerFrame(double ms) {
    // Milliseconds become nanoseconds here, so 4.0 is added as 4000000. The value is captured by
    // copy since the hook runs long after this call has returned.
    engine::Engine::AddHook(engine::EngineHook::Render,
                            [ms] { engine::Profiler::Add("Bloom", static_cast<std::int64_t>(ms * 1e6)); });
  }

  // Members are destroyed in reverse order: the port goes before the runs object it points to, and
  // the engine before the data folder.
  testsupport::TempDataFolder data{"presentation"};
  engine::HeadlessEngine engine;
  engine::PostProcessProfile profile;
  Runs runs;
  flipride::ScopedPort<flipride::IRunEvents> port{&runs};
};

TEST_F(BloomPerformanceTest, SixtyFramesOnA120HzDisplayGiveA60FrameWindowAnd25Ms) {
  engine::Ref<BloomPerformance> bloom = Make();
  ASSERT_TRUE(bloom);
  EXPECT_EQ(bloom->framesToMeasure, 60);
  EXPECT_FLOAT_EQ(bloom->maxBloomMs, 2.5f);
  ASSERT_NE(bloom->recorder(), nullptr);
  EXPECT_EQ(bloom->recorder()->Capacity(), 60);
  // Measuring turns the override on, whereas an accepted stored level of 0 leaves it off.
  EXPECT_TRUE(profile.bloom->skipIterations.overrideState);
}

TEST_F(BloomPerformanceTest, SevenWindowsOverBudgetStepDownToOff) {
  // 4 ms is above the 2.5 ms limit, so each full window lowers the quality by one step.
  CostPerFrame(4.0);
  engine::Ref<BloomPerformance> alive = Make();
  for (int window = 1; window <= 7; ++window) {
    SCOPED_TRACE(window);
    runs.Start();  // each run measures a fresh window
    // One frame more than the 60 samples of the window, so the window is full before the run
    // finishes.
    engine.StepFrames(61);
    runs.Finish();
    // Windows 1 to 6 store their own number as the skip level and leave the check open. The
    // seventh ends differently and is tested after the loop.
    if (window < 7) {
      // The fallback of -2 differs from all values expected here, so a missing key cannot pass for
      // a stored result.
      EXPECT_EQ(engine::PlayerPrefs::GetInt("BLOOM_PERFORMANCE", -2), window);
      EXPECT_EQ(profile.bloom->skipIterations.value, window);
      EXPECT_EQ(engine::PlayerPrefs::GetInt("BLOOM_CHECKED", 0), 0);
    }
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BLOOM_PERFORMANCE", -2), -1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BLOOM_CHECKED", 0), 1);
  EXPECT_FALSE(profile.bloom->active);
  // The component goes away on a later frame than the verdict, so one more step is needed before
  // the reference reads as empty.
  engine.StepFrame();
  EXPECT_FALSE(alive);
  EXPECT_TRUE(runs.removed);
}

TEST_F(BloomPerformanceTest, ARunShorterThanTheWindowMeasuresNothingAndABudgetMetEndsTheCheck) {
  CostPerFrame(1.0);
  engine::Ref<BloomPerformance> alive = Make();
  runs.Start();
  engine.StepFrames(30);
  runs.Finish();
  // These 100 frames would fill a window if frames outside a run were counted.
  engine.StepFrames(100);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("BLOOM_CHECKED"));
  runs.Start();
  engine.StepFrames(61);
  // Finish has not been called: the verdict falls as soon as the window is full, while the run is
  // still going.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BLOOM_CHECKED", 0), 1);
  // No level is written when the first full window is within budget, so the key stays absent.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("BLOOM_PERFORMANCE"));
  engine.StepFrame();
  EXPECT_FALSE(alive);
}

TEST_F(BloomPerformanceTest, StoredValuesApplyAtOnceWithoutMeasuring) {
  struct Case {
    int checked;
    int stored;
    bool measures;
    int skip;
    bool active;
  };
  // A level is applied if the check was completed and the value is known: 3 skips three
  // iterations, -1 switches bloom off and 0 keeps it in full. An unfinished check or a stored -2
  // leads to a new measurement that starts from level 0.
  const Case cases[] = {{1, 3, false, 3, true},
                        {1, -1, false, 0, false},
                        {1, 0, false, 0, true},
                        {0, 3, true, 0, true},
                        {1, -2, true, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.checked << " " << c.stored);
    // Fresh settings for each row; otherwise the inactive bloom of the -1 row would carry over
    // into the next.
    profile.bloom.emplace();
    engine::PlayerPrefs::SetInt("BLOOM_CHECKED", c.checked);
    engine::PlayerPrefs::SetInt("BLOOM_PERFORMANCE", c.stored);
    engine::Ref<BloomPerformance> bloom = Make();
    // A component that has removed itself counts as not measuring, and the short circuit keeps the
    // empty reference from being followed.
    EXPECT_EQ(bloom && bloom->recorder() != nullptr, c.measures);
    EXPECT_EQ(profile.bloom->skipIterations.value, c.skip);
    EXPECT_EQ(profile.bloom->active, c.active);
    if (c.stored == 0) {
      EXPECT_FALSE(profile.bloom->skipIterations.overrideState);
    }
  }
}

TEST_F(BloomPerformanceTest, WithoutAFrameRateOrABloomNothingIsMeasured) {
  engine::Time::SetTargetFrameRate(-1);
  engine::Ref<BloomPerformance> idle = Make();
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->recorder(), nullptr);
  // A valid frame rate again, so that the missing bloom is the sole reason for the second
  // component to leave. Without a frame rate the first one stayed, but had no recorder.
  engine::Time::SetTargetFrameRate(60);
  profile.bloom.reset();
  engine::Ref<BloomPerformance> gone = Make();
  engine.StepFrame();
  EXPECT_FALSE(gone);
}

TEST(BloomPassTest, BrightPixelsGlowIntoTheirNeighboursAndTheCostIsRecorded) {
  engine::HeadlessEngine engine;
  engine::ProfilerRecorder recorder("Scripts", "Bloom", 4);
  std::vector<std::uint8_t> picture(64 * 64 * 4, 0);
  // A white square of 8 by 8 pixels, columns and rows 28 to 35, on a picture that is otherwise
  // zero.
  for (int y = 28; y < 36; ++y) {
    for (int x = 28; x < 36; ++x) {
      for (int k = 0; k < 4; ++k) picture[(y * 64 + x) * 4 + k] = 255;
    }
  }
  engine::BloomPass pass;
  engine::BloomSettings settings;
  settings.threshold = 0.5f;
  settings.intensity = 2.0f;
  pass.Apply(picture.data(), 64, 64, 64 * 4, settings);
  // The cost of Apply becomes a sample when this frame begins; without the step the recorder would
  // still be empty.
  engine.StepFrame();
  // Column 38 lies three pixels to the right of the last lit column, so any brightness there comes
  // from the glow.
  const int beside = picture[(32 * 64 + 38) * 4];
  EXPECT_GT(beside, 10);                             // lit beside the square
  EXPECT_LT(picture[(2 * 64 + 2) * 4], beside / 4);  // far less far away
  ASSERT_EQ(recorder.Count(), 1);
  EXPECT_GT(recorder.Samples()[0], 0);
  // An inactive setting must leave the pixels as they were.
  settings.active = false;
  std::vector<std::uint8_t> untouched(16 * 16 * 4, 200);
  pass.Apply(untouched.data(), 16, 16, 64, settings);
  EXPECT_EQ(untouched[0], 200);
}

}  // namespace

namespace {

TEST(PerformanceMeasureTest, AStatisticThatCannotBeRecordedIsDoneAtOnce) {
  engine::HeadlessEngine engine;
  flipride::PerformanceMeasure unknown("NoSuchCategory", "Present", 30);
  EXPECT_TRUE(unknown.isDone);
  // -1 marks a measurement that never took place, as distinct from a measured cost of 0.
  EXPECT_EQ(unknown.msTaken, -1.0);
  flipride::PerformanceMeasure noHost("Render", "Present", 30);  // no core behaviour to run on
  EXPECT_TRUE(noHost.isDone);
}

TEST(PerformanceMeasureTest, TheAverageIsOverTheCapacityInMilliseconds) {
  engine::HeadlessEngine engine;
  engine::ProfilerRecorder none("Scripts", "Work", 0);
  // With a capacity of 0 there is nothing to divide by, so the answer is -1. An empty recorder
  // that has a capacity averages 0.
  EXPECT_EQ(flipride::PerformanceMeasure::GetRecorderFrameAverageMs(none), -1.0);
  engine::ProfilerRecorder four("Scripts", "Work", 4);
  EXPECT_EQ(flipride::PerformanceMeasure::GetRecorderFrameAverageMs(four), 0.0);
  engine::Engine::AddHook(engine::EngineHook::Render, [] { engine::Profiler::Add("Work", 2000000); });
  engine.StepFrames(3);  // each frame's total is recorded as the next one begins: 0, 2 ms, 2 ms
  EXPECT_EQ(four.Count(), 3);
  // The sum of 4 ms is divided by the capacity of 4, not by the 3 samples present, which would
  // give 1.33.
  EXPECT_DOUBLE_EQ(flipride::PerformanceMeasure::GetRecorderFrameAverageMs(four), 1.0);
}

}  // namespace
