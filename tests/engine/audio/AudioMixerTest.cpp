/*
 * Drives the mixer without a sound device: voices get a clip and settings, Play sets their start
 * time, and Mix or Advance moves the clock. Most cases run mixer and clips at 1000 samples a
 * second, so at pitch 1 a frame is one sample and one millisecond, and expected values can be
 * counted by hand. The later tests cover the limiter on the summed output and the reuse of voice
 * ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioMixer;

// A ramp 0, 1, 2, ... so positions can be read off the output.
engine::AudioClip::Samples Ramp(int n) {
  // Sample i holds i / 1000, which keeps the values far below the level where the mixer would
  // limit them. MixLeft multiplies by 1000 to get the index back.
  auto v = std::make_shared<std::vector<float>>(n);
  for (int i = 0; i < n; ++i) (*v)[i] = static_cast<float>(i) / 1000.0f;
  return v;
}

// Mix writes interleaved stereo, two floats a frame, so the left channel is at the even indexes.
// The call also moves the voices on by that many frames.
std::vector<float> MixLeft(AudioMixer& mixer, int frames) {
  std::vector<float> out(2 * frames);
  mixer.Mix(out.data(), frames);
  std::vector<float> left(frames);
  for (int i = 0; i < frames; ++i) left[i] = out[2 * i] * 1000.0f;
  return left;
}

TEST(AudioMixerTest, PitchIsASpeedFactorAndNegativePlaysBackwardsFromTheEnd) {
  struct Case {
    const char* name;
    float pitch;
    std::vector<float> firstFrames;
    bool playingAfter;
  };
  // Backwards play begins on the last sample, 9 of 0 to 9. Pitch 0 repeats the sample at the start
  // position and still counts as playing.
  const Case cases[] = {
      {"normal", 1.0f, {0, 1, 2, 3}, true},
      {"twice as fast", 2.0f, {0, 2, 4, 6}, true},
      {"backwards", -1.0f, {9, 8, 7, 6}, true},
      {"held", 0.0f, {0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer mixer(1000);
    const int v = mixer.CreateVoice();
    mixer.SetClip(v, Ramp(10), 1000);
    mixer.SetPitch(v, c.pitch);
    mixer.Play(v, 0.0);
    const std::vector<float> left = MixLeft(mixer, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(left[i], c.firstFrames[i], 1e-3) << i;
    EXPECT_EQ(mixer.IsPlaying(v), c.playingAfter);
  }
}

TEST(AudioMixerTest, OneShotsEndLoopsWrapAndScheduledStartsWait) {
  AudioMixer mixer(1000);
  const int once = mixer.CreateVoice();
  const int loop = mixer.CreateVoice();
  const int later = mixer.CreateVoice();
  for (int v : {once, loop, later}) mixer.SetClip(v, Ramp(4), 1000);
  mixer.SetLoop(loop, true);
  mixer.SetVolume(later, 0.0f);
  mixer.Play(once, 0.0);
  mixer.Play(loop, 0.0);
  // 0.006 s is frame 6 at this rate, one frame beyond the first Advance.
  mixer.Play(later, 0.006);
  mixer.Advance(5);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  // Five frames into a four-sample loop is one full pass and one sample more: 5 - 4 = 1, or 0.001
  // s.
  EXPECT_NEAR(mixer.Position(loop), 0.001, 1e-9);
  EXPECT_TRUE(mixer.IsPlaying(later));  // waiting counts as playing
  EXPECT_NEAR(mixer.Position(later), 0.0, 1e-9);
  mixer.Advance(3);
  // The clock is now at frame 8 and the voice began at frame 6, so it is two samples in.
  EXPECT_NEAR(mixer.Position(later), 0.002, 1e-9);
  mixer.Pause(loop, true);
  EXPECT_FALSE(mixer.IsPlaying(loop));
  EXPECT_TRUE(mixer.IsPaused(loop));
  mixer.Pause(loop, false);
  EXPECT_TRUE(mixer.IsPlaying(loop));
  // The clock counts the frames advanced, 5 + 3.
  EXPECT_NEAR(mixer.Time(), 0.008, 1e-9);
}

// A back end that plays nothing hands voices a length, not samples: they
// keep time and end as the clip would, and mix as silence.
TEST(AudioMixerTest, AVoiceWithALengthAloneKeepsTimeSilently) {
  struct Case {
    const char* name;
    float pitch;
    bool loop;
    int advance;
    bool playingAfter;
    double position;
  };
  // The length is four samples. At pitch 2 two frames reach the end, and looping for six frames
  // leaves 6 - 4 = 2 samples, or 0.002 s. A voice that lands exactly on its end has stopped.
  const Case cases[] = {
      {"before its end", 1.0f, false, 3, true, 0.003},
      {"at its end", 1.0f, false, 4, false, 0.004},
      {"twice as fast", 2.0f, false, 2, false, 0.004},
      {"looping", 1.0f, true, 6, true, 0.002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer mixer(1000);
    const int v = mixer.CreateVoice();
    mixer.SetClip(v, nullptr, 4, 1000);
    mixer.SetPitch(v, c.pitch);
    mixer.SetLoop(v, c.loop);
    mixer.Play(v, 0.0);
    EXPECT_TRUE(mixer.IsPlaying(v));
    const std::vector<float> left = MixLeft(mixer, c.advance);
    for (float s : left) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(mixer.IsPlaying(v), c.playingAfter);
    if (c.playingAfter) {
      EXPECT_NEAR(mixer.Position(v), c.position, 1e-9);
    }
  }
  AudioMixer mixer(1000);
  const int empty = mixer.CreateVoice();
  // With length 0 there is nothing to play, so the voice is already over when Play returns.
  mixer.SetClip(empty, nullptr, 0, 1000);
  mixer.Play(empty, 0.0);
  EXPECT_FALSE(mixer.IsPlaying(empty));
}

// -1 dBFS: the headroom a mix keeps so that nothing clips on its way out.
constexpr float kMinusOneDb = 0.8913f;

// Four voices at 0.9 add up to 3.6, which must come out between 0.8 and the limit of 10^(-1/20),
// about 0.8913. The quiet voice gives 0.5 * 0.5 = 0.25 and must not be altered.
TEST(AudioMixerTest, LoudMixesStayBelowMinusOneDbAndQuietOnesPassUnchanged) {
  AudioMixer mixer(1000);
  auto loud = std::make_shared<std::vector<float>>(8, 0.9f);
  for (int i = 0; i < 4; ++i) {
    const int v = mixer.CreateVoice();
    mixer.SetClip(v, loud, 1000);
    mixer.Play(v, 0.0);
  }
  std::vector<float> out(16);
  mixer.Mix(out.data(), 8);
  for (float s : out) {
    EXPECT_LT(s, kMinusOneDb);
    EXPECT_GT(s, 0.8f);  // limited, not muted
  }
  AudioMixer quiet(1000);
  const int v = quiet.CreateVoice();
  quiet.SetClip(v, std::make_shared<std::vector<float>>(4, 0.5f), 1000);
  quiet.SetVolume(v, 0.5f);
  quiet.Play(v, 0.0);
  quiet.Mix(out.data(), 4);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
}

TEST(AudioMixerTest, AfterAPeakTheLevelComesBackAndTheMasterVolumeIsLimitedToo) {
  AudioMixer mixer(1000);
  auto burst = std::make_shared<std::vector<float>>(10, -1.0f);
  auto after = std::make_shared<std::vector<float>>(2000, 0.25f);
  const int peak = mixer.CreateVoice();
  const int rest = mixer.CreateVoice();
  mixer.SetClip(peak, burst, 1000);
  mixer.SetClip(rest, after, 1000);
  // The limiter has to work after the master volume: the burst of -1 becomes -2 and must still
  // stay within the limit.
  mixer.SetMasterVolume(2.0f);
  mixer.Play(peak, 0.0);
  // 0.01 s is frame 10, directly after the ten-sample burst. At full gain this clip gives 0.25 * 2
  // = 0.5, so a lower value at frame 10 shows that the gain is still recovering.
  mixer.Play(rest, 0.01);
  std::vector<float> out(2 * 1500);
  mixer.Mix(out.data(), 1500);
  for (int i = 0; i < 10; ++i) EXPECT_GT(out[2 * i], -kMinusOneDb) << i;
  EXPECT_LT(out[2 * 10], 0.5f);              // held down just after the peak
  EXPECT_NEAR(out[2 * 1499], 0.5f, 0.01f);  // and back to full gain later
}

TEST(AudioMixerTest, VoiceIdsAreReused) {
  AudioMixer mixer;
  const int a = mixer.CreateVoice();
  mixer.CreateVoice();
  mixer.DestroyVoice(a);
  // The freed id is given out again before a new one is made, so an id kept after DestroyVoice may
  // come to mean another voice.
  EXPECT_EQ(mixer.CreateVoice(), a);
  EXPECT_EQ(mixer.voiceCount(), 2);
  // An id that was never created answers false instead of failing.
  EXPECT_FALSE(mixer.IsPlaying(99));
}

}  // namespace
