#pragma once

#include "core/events/EventAction.h"
#include "core/save/BaseSaveController.h"
#include "engine/object/Ref.h"
#include "presentation/audio/AudioInterfaces.h"
#include "presentation/audio/AudioServiceSettings.h"
#include "presentation/audio/CrossFadeAudio.h"

namespace ZK::Audio {

class AudioService;

// The framework's music: songs by id from the music library, cross-faded
// on one music player object for the whole process, playlists, and the
// switch and volume kept in the preference store.
class MusicController : public IAudioMusic, public IAudioPlaylistPlayer {
 public:
  static constexpr const char* CATEGORY = "Music";
  static constexpr const char* KEY_ENABLED = "MusicEnabled";
  static constexpr const char* KEY_VOLUME = "MusicVolume";

  static inline engine::Ref<CrossFadeAudio> source;

  EventActionOf<bool> onEnabledChanged;

  MusicController() = default;
  ~MusicController() override;
  MusicController(const MusicController&) = delete;
  MusicController& operator=(const MusicController&) = delete;

  void Initialize(AudioServiceSettings::Music& settings, AudioService& service);

  bool Enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  void Play(AudioMusicID song);
  void Play(Playlist& playlist);
  void Play(PlaylistID playlist);
  // Pauses a playing player or resumes a silent one, once a song was asked for.
  void Pause(bool pause);
  void UnPause() { Pause(false); }
  void Stop();
  float Volume() const;
  void SetVolume(float value);
  CrossFadeAudio* Source() const { return source.Get(); }
  SaveSystem::BaseSaveController* Preferences() const;
  void OnServiceDisable() { Stop(); }
  AudioMusicID lastSongAsked() const { return lastSong; }
  Playlist* CurrentPlaylist() const { return currentPlaylist; }

  // IAudioMusic
  bool MusicEnabled() const override { return Enabled(); }
  void SetMusicEnabled(bool enabled) override { SetEnabled(enabled); }
  bool IsPlaying() const override;
  float MusicVolume() const override { return Volume(); }
  void SetMusicVolume(float value) override { SetVolume(value); }
  void MusicStart(AudioMusicID song) override { Play(song); }
  void MusicPause(bool paused) override { Pause(paused); }
  void MusicStop() override { Stop(); }
  // IAudioPlaylistPlayer
  void MusicStart(PlaylistID playlist) override { Play(playlist); }
  void MusicStart(Playlist& playlist) override { Play(playlist); }

 private:
  void PlayInternal(AudioMusicID song);
  void OnSongNearingCompletion();

  AudioService* service = nullptr;
  AudioServiceSettings::Music* settings = nullptr;
  AudioMusicID lastSong = AudioMusicID::Silent;
  bool isEnabled = true;
  float volume = 1.0f;
  Playlist* currentPlaylist = nullptr;
};

}  // namespace ZK::Audio
