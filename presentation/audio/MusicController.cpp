/*
 * Turns requests for songs and playlists into cross-fades on a shared player, and saves the switch
 * and volume as they change. Requests meet in PlayInternal, which remembers the song even while
 * music is off, so that SetEnabled can start it later. A playlist moves on when the player's
 * near-end event calls back here. The player is static and outlives this controller, so the
 * destructor has to take its listener back.
 */
#include "presentation/audio/MusicController.h"

#include "core/log/DevLog.h"
#include "engine/object/GameObject.h"
#include "presentation/audio/AudioService.h"

namespace ZK::Audio {

MusicController::~MusicController() {
  if (CrossFadeAudio* player = source.Get()) {
    player->songNearingCompletion.RemoveListener({this, &MusicController::OnSongNearingCompletion});
  }
}

SaveSystem::BaseSaveController* MusicController::Preferences() const {
  return service ? service->Preferences() : nullptr;
}

void MusicController::Initialize(AudioServiceSettings::Music& musicSettings, AudioService& owner) {
  service = &owner;
  settings = &musicSettings;
  // A player left by an earlier controller is used again.
  if (!source && settings->template_) {
    CrossFadeAudio* made = engine::Instantiate(*settings->template_.Get(), nullptr);
    if (made) {
      made->gameObject()->SetName(settings->template_->gameObject()->name());
      made->transform()->SetPosition({0.0f, 0.0f, 0.0f});
      engine::Object::DontDestroyOnLoad(made->gameObject());
      source = made;
    }
  }
  CrossFadeAudio* player = source.Get();
  if (!player) {
    DevLog::LogError(CATEGORY, "No music player: the music settings have no template");
    return;
  }
  player->songNearingCompletion.AddListener({this, &MusicController::OnSongNearingCompletion});
  SaveSystem::BaseSaveController* prefs = Preferences();
  // Goes straight to the player, because this class's own SetVolume would save the value and might
  // flip the switch.
  player->SetVolume(prefs ? prefs->GetFloat(KEY_VOLUME, volume) : volume);
  const float maxVolume = settings->maxVolume;
  // The factor is captured by value, as the player can outlive this controller.
  player->SetGlobalVolumeFunction([maxVolume] { return maxVolume; });
  SetEnabled(prefs ? prefs->GetBool(KEY_ENABLED, isEnabled) : isEnabled);
  player->InitializeSources();
}

void MusicController::SetEnabled(bool value) {
  if (value == isEnabled) return;
  // Must change before PlayInternal runs, which starts nothing while this is false.
  isEnabled = value;
  if (SaveSystem::BaseSaveController* prefs = Preferences()) prefs->SetBool(KEY_ENABLED, value);
  onEnabledChanged.Raise(value);
  if (value) {
    PlayInternal(lastSong);
  } else {
    Stop();
  }
}

float MusicController::Volume() const { return source ? source->Volume() : 0.0f; }

void MusicController::SetVolume(float value) {
  if (CrossFadeAudio* player = source.Get()) player->SetVolume(value);
  if (SaveSystem::BaseSaveController* prefs = Preferences()) prefs->SetFloat(KEY_VOLUME, value);
  // Volume zero also turns the music off, and a positive one turns it on. Going from 0.5 to 0
  // stops the song; going on to 0.3 starts lastSong again at 0.3, since the player already has the
  // new volume.
  SetEnabled(value > 0.0f);
}

bool MusicController::IsPlaying() const { return source && source->IsPlaying(); }

void MusicController::Play(AudioMusicID song) {
  if (CrossFadeAudio* player = source.Get()) player->SetLooping(true);
  PlayInternal(song);
}

void MusicController::Play(Playlist& playlist) {
  // Kept as a bare pointer and used again at the next near-end event, so the playlist must live
  // for as long as it is current.
  currentPlaylist = &playlist;
  if (CrossFadeAudio* player = source.Get()) player->SetLooping(false);
  PlayInternal(playlist.GetSongToPlay());
}

void MusicController::Play(PlaylistID id) {
  Playlist* playlist = settings ? settings->library.FindPlaylist(id) : nullptr;
  if (!playlist) {
    DevLog::LogError(CATEGORY, "Could not find playlist with name: {0}", id);
    return;
  }
  Play(*playlist);
}

void MusicController::PlayInternal(AudioMusicID song) {
  if (song == AudioMusicID::Silent) {
    Stop();
    return;
  }
  // A repeated request leaves a playing song alone, but starts it again after Stop.
  if (song == lastSong && IsPlaying()) return;
  lastSong = song;
  if (!isEnabled) return;
  const MusicTrack* track = nullptr;
  CrossFadeAudio* player = source.Get();
  if (!settings || !player || !settings->library.TryGetValue(song, track)) {
    DevLog::LogError(CATEGORY, "Could not load song for: {0}", song);
    return;
  }
  player->PlayCrossFade(track->clip.Get(), Volume(), settings->crossFadeTime, settings->delayFadeInNewSong);
}

void MusicController::OnSongNearingCompletion() {
  if (!currentPlaylist) return;
  DevLog::Log(CATEGORY, "Choosing another song from the playlist");
  Play(*currentPlaylist);
}

void MusicController::Pause(bool pause) {
  if (lastSong == AudioMusicID::Silent || pause != IsPlaying()) return;
  if (CrossFadeAudio* player = source.Get()) player->SetPause(pause);
}

void MusicController::Stop() {
  if (CrossFadeAudio* player = source.Get()) player->Stop();
}

}  // namespace ZK::Audio
