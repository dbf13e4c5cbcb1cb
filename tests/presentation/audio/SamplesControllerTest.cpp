/*
 * Checks how sample playback borrows sources from a pool and gives them back. The tests fill the
 * fixture's category through Entry, call Start, then play by id through Sampler() while watching
 * the active count of Pool(). Entries and stored preferences are put in place before Start.
 * Releases hang on scaled game time, so a test has to step the engine before a finished one-shot
 * leaves the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/presentation/audio/AudioTestSupport.h"

namespace {

using audiotest::AudioFixture;
using ZK::Audio::AudioSampleID;
using ZK::Audio::ConcurrencyType;
using ZK::Audio::PooledAudioSource;

class SamplesControllerTest : public AudioFixture {};

TEST_F(SamplesControllerTest, AnEntryWithoutClipsIsNotInTheLibraryAndSilentPlaysNothing) {
  // The category does hold this entry, but with no clip behind it the lookup by id must fail, and
  // a play returns null without taking a source.
  Entry(AudioSampleID::UI_ButtonClick_Generic, nullptr);
  Entry(AudioSampleID::UI_ButtonClick_Close, Clip("close", 0.1f));
  Start();
  const ZK::Audio::AudioSampleEntry* entry = nullptr;
  EXPECT_FALSE(Sampler().Samples().TryGetValue(AudioSampleID::UI_ButtonClick_Generic, entry));
  EXPECT_EQ(Sampler().Play(AudioSampleID::UI_ButtonClick_Generic, 0.0f, nullptr, true), nullptr);
  EXPECT_EQ(Sampler().Play(AudioSampleID::Silent, 0.0f, nullptr, true), nullptr);
  EXPECT_EQ(Pool().ActiveCount(), 0);
  // The static helper goes through the same sampler, which shows in the pool's count rising from 0
  // to 1.
  EXPECT_NE(ZK::Audio::AudioSamplesExtension::Play(AudioSampleID::UI_ButtonClick_Close), nullptr);
  EXPECT_EQ(Pool().ActiveCount(), 1);
}

TEST_F(SamplesControllerTest, TheLastCategoryHoldingAnIdWins) {
  Entry(AudioSampleID::UI_RankUp, Clip("first", 0.1f));
  auto second = std::make_unique<ZK::Audio::AudioSampleCategory>();
  ZK::Audio::AudioSampleEntry entry;
  entry.id = AudioSampleID::UI_RankUp;
  entry.samples.push_back({Clip("second", 0.1f), {1.0f, 1.0f}, {1.0f, 1.0f}});
  second->entries.push_back(entry);
  ZK::Audio::AudioSampleLibrary library;
  // Both categories hold UI_RankUp; they are read in the order given, so the second one's entry
  // replaces the first one's. Swapping the two arguments would make "first" the result.
  library.Initialize({category.get(), second.get()});
  const ZK::Audio::AudioSampleEntry* found = nullptr;
  ASSERT_TRUE(library.TryGetValue(AudioSampleID::UI_RankUp, found));
  EXPECT_EQ(found->samples[0].Name(), "second");
}

// The limit counts every source the pool has handed out, whatever it plays.
TEST_F(SamplesControllerTest, LimitsCountAllActiveSources) {
  Entry(AudioSampleID::UI_Compliment, Clip("other", 5.0f));
  Entry(AudioSampleID::UI_StarAdded, Clip("ignored", 0.1f), ConcurrencyType::IgnoreNext, 3);
  Entry(AudioSampleID::UI_RankUp, Clip("replacing", 0.1f), ConcurrencyType::RemoveFirst, 3);
  Start();
  std::vector<std::string> stopped;
  // Three 5 s plays fill the pool's active count up to the limit of 3 that the other two entries
  // carry. None of them is a play of those entries' own ids.
  for (int i = 0; i < 3; ++i) {
    Sampler().Play(
        AudioSampleID::UI_Compliment, 0.0f, [&stopped, i] { stopped.push_back("other " + std::to_string(i)); }, true);
  }
  // With 3 sources active and a limit of 3, IgnoreNext drops the new play: it returns null and
  // stops nothing.
  EXPECT_EQ(Sampler().Play(AudioSampleID::UI_StarAdded, 0.0f, nullptr, true), nullptr);
  EXPECT_EQ(Pool().ActiveCount(), 3);

  // RemoveFirst makes room instead: the oldest source is stopped and its callback runs, then the
  // new play starts, so the count is 3 - 1 + 1 = 3.
  PooledAudioSource* replacing = Sampler().Play(AudioSampleID::UI_RankUp, 0.0f, nullptr, true);
  ASSERT_NE(replacing, nullptr);
  EXPECT_EQ(stopped, std::vector<std::string>{"other 0"});
  EXPECT_EQ(Pool().ActiveCount(), 3);
  EXPECT_TRUE(replacing->Source()->isPlaying());
}

// Release after clip length / |pitch| + 0.2 + delay, on scaled time.
TEST_F(SamplesControllerTest, AOneShotIsReleasedAfterItsPlayTime) {
  struct Case {
    const char* name;
    float pitch;
    float delay;
    double releasedAt;
  };
  // With the 1 s clip, pitch 2 and a delay of 0.5 give 1 / 2 + 0.2 + 0.5 = 1.2 s. The sign of the
  // pitch does not matter, and at pitch 0 the clip's length drops out, which leaves the 0.2 s
  // alone.
  const Case cases[] = {
      {"pitch 1", 1.0f, 0.0f, 1.2},
      {"pitch 2", 2.0f, 0.0f, 0.7},
      {"pitch -2 plays backwards as long", -2.0f, 0.0f, 0.7},
      {"pitch 0", 0.0f, 0.0f, 0.2},
      {"pitch 2 with a delay", 2.0f, 0.5f, 1.2},
  };
  int id = static_cast<int>(AudioSampleID::UI_ButtonClick_Generic);
  engine::AudioClip* second = Clip("one second", 1.0f);
  // Pitch belongs to the entry, so each case needs an id of its own. Ids count up from
  // UI_ButtonClick_Generic, and the loop that plays them must walk the cases in the same order.
  for (const Case& c : cases) Entry(static_cast<AudioSampleID>(id++), second, ConcurrencyType::None, 0, c.pitch);
  Start();
  id = static_cast<int>(AudioSampleID::UI_ButtonClick_Generic);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool done = false;
    const double start = engine::Time::timeAsDouble();
    Sampler().Play(
        static_cast<AudioSampleID>(id++), c.delay, [&done] { done = true; }, true);
    // The release must fall within 0.03 s on either side of the expected time: for 1.2 s the
    // source is still active at 1.17 s and gone at 1.23 s. Each case has to end with an empty
    // pool, as the next one expects a count of exactly 1.
    engine.StepSeconds(c.releasedAt - 0.03);
    EXPECT_FALSE(done);
    EXPECT_EQ(Pool().ActiveCount(), 1);
    engine.StepSeconds(0.06);
    EXPECT_TRUE(done);
    EXPECT_EQ(Pool().ActiveCount(), 0);
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, c.releasedAt, 0.04);
  }
}

TEST_F(SamplesControllerTest, NothingIsReleasedWhileTimeStands) {
  Entry(AudioSampleID::UI_ButtonClick_Generic, Clip("short", 0.1f));
  Start();
  Sampler().Play(AudioSampleID::UI_ButtonClick_Generic, 0.0f, nullptr, true);
  // At time scale 0 the 2 s of stepping add no game time, so the release due after 0.1 + 0.2 = 0.3
  // s stays pending. Once the scale is back at 1, 0.4 s is enough.
  engine::Time::SetTimeScale(0.0f);
  engine.StepSeconds(2.0);
  EXPECT_EQ(Pool().ActiveCount(), 1);
  engine::Time::SetTimeScale(1.0f);
  engine.StepSeconds(0.4);
  EXPECT_EQ(Pool().ActiveCount(), 0);
}

TEST_F(SamplesControllerTest, DisablingSamplesReleasesEveryActiveSourceInReverseOrder) {
  Entry(AudioSampleID::UI_Compliment, Clip("long", 5.0f));
  Entry(AudioSampleID::Crusher_MovementLoop_Slow, Clip("loop", 1.0f));
  Start();
  std::vector<int> order;
  for (int i = 0; i < 3; ++i)
    Sampler().Play(
        AudioSampleID::UI_Compliment, 0.0f, [&order, i] { order.push_back(i); }, true);
  PooledAudioSource* loop = Sampler().PlayLooping(AudioSampleID::Crusher_MovementLoop_Slow, 0.0f);
  ASSERT_NE(loop, nullptr);
  bool seen = true;
  Sampler().onEnabledChanged.AddListener(ZK::Callback<bool>::Bind(this, [&seen](bool on) { seen = on; }));

  // A volume of 0 also switches samples off, which raises onEnabledChanged with false, releases
  // the active sources and stores both preferences.
  service->SetSampleVolume(0.0f);
  EXPECT_FALSE(seen);
  EXPECT_FALSE(service->SamplesEnabled());
  // The callbacks run from the newest play to the oldest. The loop, started last, has no callback
  // and so leaves no mark in the list.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Pool().ActiveCount(), 0);
  EXPECT_FALSE(loop->Source()->isPlaying());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SampleEnabled", -1), 0);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SampleVolume", -1.0f), 0.0f);

  // Disabled, a play still takes a source and runs at volume 0.
  PooledAudioSource* muted = Sampler().Play(AudioSampleID::UI_Compliment, 0.0f, nullptr, true);
  ASSERT_NE(muted, nullptr);
  EXPECT_FLOAT_EQ(muted->Source()->volume, 0.0f);
  // A volume above 0 switches samples on again without a separate call.
  service->SetSampleVolume(0.5f);
  EXPECT_TRUE(service->SamplesEnabled());
}

TEST_F(SamplesControllerTest, StoredPreferencesAreReadAtStart) {
  engine::PlayerPrefs::SetFloat("SampleVolume", 0.25f);
  engine::PlayerPrefs::SetInt("SampleEnabled", 7);
  Entry(AudioSampleID::UI_ButtonClick_Generic, Clip("click", 0.1f));
  Start();
  EXPECT_FLOAT_EQ(service->SampleVolume(), 0.25f);
  EXPECT_TRUE(service->SamplesEnabled());  // 7 is no boolean: the current value stays
}

TEST_F(SamplesControllerTest, RepeatedPlaysReuseThePooledSources) {
  Entry(AudioSampleID::Pickup_GemGain, Clip("gem", 0.05f));
  Start();
  for (int i = 0; i < 5; ++i) Sampler().Play(AudioSampleID::Pickup_GemGain, 0.0f, nullptr, true);
  engine.StepSeconds(0.5);
  // The sources made with the pool serve the five plays.
  const int made = Pool().createdCount();
  EXPECT_EQ(made, ZK::Audio::AudioServiceSettings::Samples().prewarmSources);
  // Each play holds its source for 0.05 + 0.2 = 0.25 s, so a 0.3 s step empties the pool before
  // the next round. The 250 plays must not make one more source.
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < 5; ++i) Sampler().Play(AudioSampleID::Pickup_GemGain, 0.0f, nullptr, true);
    engine.StepSeconds(0.3);
  }
  EXPECT_EQ(Pool().createdCount(), made);
  EXPECT_EQ(Pool().ActiveCount(), 0);
}

TEST_F(SamplesControllerTest, TheNullBackEndRecordsThePlaysWithTheirTimes) {
  Entry(AudioSampleID::UI_ButtonClick_Generic, Clip("click", 0.1f));
  Start();
  engine.StepSeconds(0.5);
  // Drops what was recorded during start-up, so that the last call in the list belongs to the play
  // below.
  Backend().ClearCalls();
  PooledAudioSource* source = Sampler().Play(AudioSampleID::UI_ButtonClick_Generic, 0.25f, nullptr, true);
  ASSERT_NE(source, nullptr);
  const auto calls = Backend().Calls();
  ASSERT_FALSE(calls.empty());
  const engine::AudioCall& play = calls.back();
  EXPECT_EQ(play.op, engine::AudioCall::Op::Play);
  EXPECT_NEAR(play.value, play.audioTime + 0.25, 1e-3);  // scheduled a quarter second ahead in audio time
  EXPECT_NEAR(play.audioTime, 0.5, 0.02);
  EXPECT_NEAR(play.time, engine::Time::realtimeSinceStartupAsDouble(), 1e-9);
  EXPECT_TRUE(source->Source()->isPlaying());
}

TEST_F(SamplesControllerTest, AOneShotMadeToLoopIsStillReleasedByItsTimer) {
  Entry(AudioSampleID::UI_ButtonClick_Generic, Clip("click", 0.3f));
  Start();
  PooledAudioSource* source = Sampler().Play(AudioSampleID::UI_ButtonClick_Generic, 0.0f, nullptr, true);
  // Looping is switched on after the timer was set from the clip's length, and the timer still
  // runs out at 0.3 + 0.2 = 0.5 s, before the 0.6 s step ends.
  source->SetLooping(true);
  engine.StepSeconds(0.6);
  EXPECT_EQ(Pool().ActiveCount(), 0);
}

}  // namespace
