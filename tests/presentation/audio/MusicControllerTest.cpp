/*
 * Tests the service's music side: starting and stopping songs, what is remembered while music is
 * off, the timing of a cross-fade and how playlists choose. Songs are registered before the
 * service starts, and time is then stepped by hand to look at the two sources of the cross-fade
 * player. The active source holds the old song until the fade has finished, and only then do the
 * two swap roles.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/presentation/audio/AudioTestSupport.h"

namespace {

using audiotest::AudioFixture;
using ZK::Audio::AudioMusicID;
using ZK::Audio::CrossFadeAudio;
using ZK::Audio::Playlist;

// Any id works here as long as it differs from Menu and is registered along with its clip.
constexpr auto kSecond = static_cast<AudioMusicID>(2);

class MusicControllerTest : public AudioFixture {
 protected:
  // The 20 s clips outlast the time stepped in each test, so a source that stops was stopped by
  // the controller.
  void StartWithSongs() {
    Track(AudioMusicID::Menu, Clip("menu", 20.0f));
    Track(kSecond, Clip("ride", 20.0f));
    Start();
  }
  ZK::Audio::MusicController& Music() { return *service->Music(); }
  CrossFadeAudio& Player() { return *Music().Source(); }
};

TEST_F(MusicControllerTest, SilentStopsAndTheSameSongAgainChangesNothing) {
  StartWithSongs();
  service->MusicStart(AudioMusicID::Menu);
  engine.StepSeconds(1.0);
  EXPECT_TRUE(service->IsPlaying());
  const int plays = PlaysOnBackend();
  service->MusicStart(AudioMusicID::Menu);
  engine.StepSeconds(0.5);
  // The back end must not see another play call when the current song is asked for again.
  EXPECT_EQ(PlaysOnBackend(), plays);
  service->MusicStart(AudioMusicID::Silent);
  EXPECT_FALSE(service->IsPlaying());
}

TEST_F(MusicControllerTest, WhileDisabledOnlyTheLastSongIsRecorded) {
  StartWithSongs();
  // Volume 0 also switches music off and saves both values. Raising it again starts the song asked
  // for last, "ride", and not the first one.
  service->SetMusicVolume(0.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicEnabled", -1), 0);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume", -1.0f), 0.0f);
  service->MusicStart(AudioMusicID::Menu);
  service->MusicStart(kSecond);
  engine.StepSeconds(1.0);
  EXPECT_FALSE(service->IsPlaying());
  EXPECT_EQ(Music().lastSongAsked(), kSecond);
  service->SetMusicVolume(0.6f);
  engine.StepSeconds(1.0);
  EXPECT_TRUE(service->IsPlaying());
  ASSERT_NE(Player().SourceOther(), nullptr);
  // The new song sits on the other source during the fade and on the active one afterwards, so the
  // test takes whichever is playing.
  const engine::AudioSource* playing =
      Player().SourceOther()->isPlaying() ? Player().SourceOther() : Player().SourceActive();
  EXPECT_EQ(playing->clip->name(), "ride");
}

// The old song fades out over 3 s (unscaled) and is stopped, emptied and
// disabled; the new one starts after 0.5 s of audio time and fades in.
TEST_F(MusicControllerTest, ACrossFadeTakesThreeSecondsAfterAHalfSecondDelay) {
  StartWithSongs();
  service->MusicStart(AudioMusicID::Menu);
  engine.StepSeconds(4.5);  // the first song's fade is over: it is the active one
  engine::AudioSource* oldSource = Player().SourceActive();
  ASSERT_TRUE(oldSource->isPlaying());
  EXPECT_NEAR(oldSource->volume, 1.0f, 1e-4);

  service->MusicStart(kSecond);
  engine::AudioSource* newSource = Player().SourceOther();
  EXPECT_TRUE(Player().IsCrossFading());
  // Counted from the second MusicStart, the checks fall at 0.4 s (not started), 0.7 s (started),
  // 1.5 s (half faded), 3.1 s (old song stopped), 3.6 s (still cross-fading) and 4.1 s (finished,
  // since the waits of 0.5, 3 and 0.5 s make 4 s).
  engine.StepSeconds(0.4);
  EXPECT_NEAR(newSource->time(), 0.0f, 1e-6);  // waiting for its start
  engine.StepSeconds(0.3);
  EXPECT_GT(newSource->time(), 0.0f);
  engine.StepSeconds(0.8);  // 1.5 s into the fade
  EXPECT_NEAR(oldSource->volume, 0.5f, 0.05f);
  engine.StepSeconds(1.6);  // past 3 s
  EXPECT_FALSE(oldSource->isPlaying());
  EXPECT_EQ(oldSource->clip.Get(), nullptr);
  EXPECT_FALSE(oldSource->enabled());
  engine.StepSeconds(0.5);
  EXPECT_TRUE(Player().IsCrossFading());  // its waits: the delay, then fade time and delay again
  engine.StepSeconds(0.5);
  EXPECT_FALSE(Player().IsCrossFading());
  EXPECT_EQ(Player().SourceActive(), newSource);
  EXPECT_NEAR(newSource->volume, 1.0f, 0.02f);
}

TEST_F(MusicControllerTest, FadesGoOnWhileTheGameIsPaused) {
  StartWithSongs();
  service->MusicStart(AudioMusicID::Menu);
  engine.StepSeconds(4.5);
  engine::AudioSource* oldSource = Player().SourceActive();
  service->MusicStart(kSecond);
  // At scale 0 the unscaled fade still finishes within 3.2 s, while the scaled waits stand still.
  engine::Time::SetTimeScale(0.0f);
  engine.StepSeconds(3.2);
  EXPECT_FALSE(oldSource->isPlaying());
  EXPECT_TRUE(Player().IsCrossFading());  // its own waits are on scaled time
  // The time scale is static, so it is put back before the test ends.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(MusicControllerTest, APlaylistOfSeveralSongsNeverRepeatsOneTwiceInARow) {
  Playlist list({AudioMusicID::Menu, kSecond, static_cast<AudioMusicID>(3)});
  // Silent is not in the list, so the first pick always passes the comparison.
  AudioMusicID last = AudioMusicID::Silent;
  for (int i = 0; i < 300; ++i) {
    const AudioMusicID next = list.GetSongToPlay();
    ASSERT_NE(next, last);
    last = next;
  }
  // With one song there is no alternative, so here a repeat is required.
  Playlist single({kSecond});
  EXPECT_EQ(single.GetSongToPlay(), kSecond);
  EXPECT_EQ(single.GetSongToPlay(), kSecond);
}

TEST_F(MusicControllerTest, ARepeatedTrackIdFailsTheStart) {
  Track(AudioMusicID::Menu, Clip("menu", 1.0f));
  Track(AudioMusicID::Menu, Clip("again", 1.0f));
  // The exception passes through Start, and the fixture's destructor then has to cope with a
  // service that did not finish starting.
  EXPECT_THROW(Start(), std::invalid_argument);
}

TEST_F(MusicControllerTest, UnknownSongsAndPlaylistsChangeNothingButTheLastSong) {
  StartWithSongs();
  // No track has this id. The request is still remembered, but nothing plays.
  service->MusicStart(static_cast<AudioMusicID>(9));
  EXPECT_EQ(Music().lastSongAsked(), static_cast<AudioMusicID>(9));
  EXPECT_FALSE(service->IsPlaying());
  service->MusicStart(ZK::Audio::PlaylistID::Example);
  EXPECT_EQ(Music().CurrentPlaylist(), nullptr);
}

}  // namespace
