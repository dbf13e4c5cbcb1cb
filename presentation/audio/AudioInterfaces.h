#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/audio/AudioSampleID.h"
#include "core/lifecycle/IMarmoService.h"
#include "engine/math/Vector3.h"

namespace ZK::Audio {

class PooledAudioSource;
class Playlist;

// Runs once when a one-shot's source is released.
using SampleCallback = std::function<void()>;

enum class AudioMusicID : std::int32_t { Silent = 0, Menu = 1 };
ENGINE_ENUM_NAMES(AudioMusicID, Silent, Menu)

enum class PlaylistID : std::int32_t { Invalid = 0, Example = 1 };
ENGINE_ENUM_NAMES(PlaylistID, Invalid, Example)

inline std::string ToString(AudioMusicID id) { return engine::EnumNameOrNumber(id); }
inline std::string ToString(PlaylistID id) { return engine::EnumNameOrNumber(id); }

// Sample playback by id. A play answers the source it took from the pool,
// or null when nothing plays.
class IAudioSampler {
 public:
  virtual ~IAudioSampler() = default;
  virtual bool SamplesEnabled() const = 0;
  virtual void SetSamplesEnabled(bool enabled) = 0;
  virtual float SampleVolume() const = 0;
  virtual void SetSampleVolume(float volume) = 0;
  virtual PooledAudioSource* Play(AudioSampleID id, float delay, SampleCallback callbackWhenDone, bool autoCleanup) = 0;
  virtual PooledAudioSource* Play(AudioSampleID id, engine::Vector3 worldPosition, float delay,
                                  SampleCallback callbackWhenDone, bool autoCleanup) = 0;
  virtual PooledAudioSource* PlayLooping(AudioSampleID id, float delay) = 0;
  virtual PooledAudioSource* PlayLooping(AudioSampleID id, engine::Vector3 worldPosition, float delay) = 0;
};

// The framework's music switch, volume and single songs.
class IAudioMusic {
 public:
  virtual ~IAudioMusic() = default;
  virtual bool MusicEnabled() const = 0;
  virtual void SetMusicEnabled(bool enabled) = 0;
  virtual bool IsPlaying() const = 0;
  virtual float MusicVolume() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void MusicStart(AudioMusicID song) = 0;
  virtual void MusicPause(bool paused) = 0;
  virtual void MusicStop() = 0;
};

class IAudioPlaylistPlayer {
 public:
  virtual ~IAudioPlaylistPlayer() = default;
  virtual void MusicStart(PlaylistID playlist) = 0;
  virtual void MusicStart(Playlist& playlist) = 0;
};

// The audio service as the core finds it.
class IAudioService : public IAudioMusic, public IAudioSampler, public IAudioPlaylistPlayer, public IMarmoService {
 public:
  using IAudioMusic::MusicStart;
  using IAudioPlaylistPlayer::MusicStart;
};

// What a pooled source asks of the one that owns it.
class IPooledAudioController {
 public:
  virtual ~IPooledAudioController() = default;
  virtual float GlobalVolume() const = 0;
  virtual bool SamplesEnabled() const = 0;
  virtual float CallbackDelay() const = 0;
  virtual engine::Vector3 DefaultPosition() const = 0;
  virtual void ReleaseSource(PooledAudioSource* source) = 0;
};

}  // namespace ZK::Audio
