#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/Port.h"
#include "engine/audio/DeviceMute.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioPorts.h"
#include "presentation/audio/FeedbackAudioSteps.h"
#include "presentation/audio/MusicManager.h"
#include "tests/presentation/audio/AudioTestSupport.h"

namespace {

using audiotest::AudioFixture;
using flipride::MusicManager;
using ZK::Audio::AudioSampleID;

// The flag is public so that a test can turn the game's audio off and on between calls.
class Switch : public flipride::IGameAudioSwitch {
 public:
  bool GetAudio() const override { return on; }
  bool on = true;
};

// Stores each event as text with its value, so one vector comparison checks kind, value and order
// together.
class Analytics : public flipride::IAudioStateAnalytics {
 public:
  void SendAudioStateStartEvent(bool muted) override {
    events.push_back(std::string("StartedMuted:") + (muted ? "true" : "false"));
  }
  void SendAudioStateChangedEvent(bool muted) override {
    events.push_back(std::string("MuteStateChanged:") + (muted ? "true" : "false"));
  }
  std::vector<std::string> events;
};

class GameMusicTest : public AudioFixture {
 protected:
  // Leaves Initialize to the caller, so that a test can build two managers or set switches before
  // the manager starts.
  MusicManager* MakeMusic() {
    engine::GameObject* go = engine::GameObject::Create("Music");
    auto* a = go->AddComponent<engine::AudioSource>();
    auto* b = go->AddComponent<engine::AudioSource>();
    auto* music = go->AddComponent<MusicManager>();
    music->sourceA = a;
    music->sourceB = b;
    music->menuMusic = {Clip("menu", 10.0f)};
    music->gameplayMusic = {Clip("ride 1", 10.0f), Clip("ride 2", 10.0f)};
    return music;
  }

  Switch audioSwitch;
  Analytics analytics;
  // Declared after the objects they point to, so the ports are destroyed first.
  flipride::ScopedPort<flipride::IGameAudioSwitch> switchPort{&audioSwitch};
  flipride::ScopedPort<flipride::IAudioStateAnalytics> analyticsPort{&analytics};
};

TEST_F(GameMusicTest, MenuMusicTwiceKeepsTheFirstSongAndRunMusicCrossFades) {
  MusicManager* music = MakeMusic();
  music->Initialize();
  EXPECT_EQ(MusicManager::Instance(), music);
  music->PlayMenuMusic(false);
  engine::AudioSource* menu = music->currentSource();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->clip->name(), "menu");
  const int plays = PlaysOnBackend();
  music->PlayMenuMusic(false);
  EXPECT_EQ(music->currentSource(), menu);
  // An unchanged play count proves that the song was not restarted; the same source alone would
  // not show it.
  EXPECT_EQ(PlaysOnBackend(), plays);

  music->PlayGameMusic(false);
  EXPECT_EQ(music->musicState(), MusicManager::MusicState::GameMusic);
  engine::AudioSource* ride = music->currentSource();
  EXPECT_NE(ride, menu);
  engine.StepSeconds(0.75);
  // Inside the fade the volume has to lie between the ends, so a jump straight to the final 0.8
  // would fail here.
  EXPECT_GT(ride->volume, 0.1f);
  EXPECT_LT(ride->volume, 0.7f);
  engine.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(ride->volume, 0.8f);
  EXPECT_FALSE(menu->isPlaying());
}

TEST_F(GameMusicTest, ASecondManagerRemovesItselfAndASwitchedOffGameRefusesMusic) {
  MusicManager* first = MakeMusic();
  first->Initialize();
  MusicManager* second = MakeMusic();
  second->Initialize();
  // Gives the second manager's removal a frame to take effect before the instance is checked.
  engine.StepFrame();
  EXPECT_EQ(MusicManager::Instance(), first);
  audioSwitch.on = false;
  first->PlayMenuMusic(false);
  // A refused request leaves the state Inactive, while Mute after a successful start leads to
  // Stopped and also empties the source's clip.
  EXPECT_EQ(first->musicState(), MusicManager::MusicState::Inactive);
  audioSwitch.on = true;
  first->PlayMenuMusic(false);
  first->Mute();
  EXPECT_EQ(first->musicState(), MusicManager::MusicState::Stopped);
  EXPECT_FALSE(first->sourceA->isPlaying() || first->sourceB->isPlaying());
  EXPECT_EQ(first->sourceA->clip.Get(), nullptr);
}

TEST_F(GameMusicTest, AMutedStartIsReportedAndSwitchChangesFollow) {
  Start();
  // Samples and switch are turned off before the first frame, so the start report already finds
  // the game muted.
  service->SetSamplesEnabled(false);
  audioSwitch.on = false;
  MusicManager* music = MakeMusic();
  music->Initialize();
  engine::GameObject::Create("Audio")->AddComponent<flipride::AudioManager>()->musicManager = music;
  engine.StepFrame();
  EXPECT_EQ(analytics.events, std::vector<std::string>{"StartedMuted:true"});

  service->SetSamplesEnabled(true);
  service->SetSamplesEnabled(false);
  // Muting the device is reported although samples are already off, which is why the expected list
  // has two "true" changes in a row.
  engine::DeviceMute::SetMuted(true);
  service->SetSamplesEnabled(true);  // muted device: nothing is sent
  // Samples were turned on while the device was muted, so unmuting it now reports "false".
  engine::DeviceMute::SetMuted(false);
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"StartedMuted:true", "MuteStateChanged:false", "MuteStateChanged:true",
                                      "MuteStateChanged:true", "MuteStateChanged:false"}));
}

TEST_F(GameMusicTest, ALoopingFeedbackStopsItsSampleAfterStopDelayAndTheSampleDelay) {
  Entry(AudioSampleID::Crusher_MovementLoop_Slow, Clip("loop", 1.0f));
  Entry(AudioSampleID::UI_ButtonClick_Generic, Clip("click", 0.1f));
  Start();
  auto* player = engine::GameObject::Create("Feedback")->AddComponent<engine::FeedbackPlayer>();
  auto loop = std::make_unique<flipride::FeedbacksAudioZK>();
  loop->looping = true;
  loop->stopDelay = 1.0f;
  loop->sample = ZK::Audio::DelayedAudioSample(AudioSampleID::Crusher_MovementLoop_Slow, 0.5f);
  // The raw pointer is taken before the move, because the player owns the step afterwards.
  auto* step = loop.get();
  auto once = std::make_unique<flipride::FeedbacksAudioZK>();
  once->sample = ZK::Audio::DelayedAudioSample(AudioSampleID::UI_ButtonClick_Generic);
  auto* oneShot = once.get();
  player->feedbacks.push_back(std::move(loop));
  player->feedbacks.push_back(std::move(once));
  engine.StepFrame();
  player->PlayFeedbacks();
  ASSERT_NE(step->playing(), nullptr);
  ASSERT_NE(oneShot->playing(), nullptr);
  engine.StepSeconds(0.4);
  EXPECT_EQ(oneShot->playing(), nullptr);  // released by its timer, forgotten
  // The sample delay of 0.5 s and the stop delay of 1 s add up to 1.5 s. The loop must still be
  // held at 1.45 s and be gone at 1.55 s.
  engine.StepSeconds(1.05);
  EXPECT_NE(step->playing(), nullptr);
  engine.StepSeconds(0.1);
  EXPECT_EQ(step->playing(), nullptr);
  // Both samples must have gone back to the pool, not just been forgotten by their steps.
  EXPECT_EQ(Pool().ActiveCount(), 0);
}

}  // namespace
