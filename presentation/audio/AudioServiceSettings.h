#pragma once

#include <vector>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "presentation/audio/AudioMusicLibrary.h"
#include "presentation/audio/AudioSample.h"
#include "presentation/audio/CrossFadeAudio.h"
#include "presentation/audio/PooledAudioSource.h"

namespace ZK::Audio {

class AudioService;

// The audio service's configuration: the music player and its library,
// the pooled sample source and the sample tables.
class AudioServiceSettings : public engine::Asset {
 public:
  struct Music {
    engine::Ref<CrossFadeAudio> template_;
    float crossFadeTime = 3.0f;
    float delayFadeInNewSong = 0.5f;
    float maxVolume = 1.0f;
    AudioMusicLibrary library;

    template <class V>
    void Fields(V& v) {
      v("template", template_);
      v("crossFadeTime", crossFadeTime, engine::FieldFlags::NonNegative);
      v("delayFadeInNewSong", delayFadeInNewSong, engine::FieldFlags::NonNegative);
      v("maxVolume", maxVolume, engine::FieldFlags::NonNegative);
      v("library", library);
    }
  };

  struct Samples {
    // Built by Initialize.
    AudioSampleLibrary library;
    engine::Ref<PooledAudioSource> template_;
    float soundDoneCallbackDelay = 0.2f;
    // Sources made when the pool is first made, so that a session's count of
    // objects does not creep up while the first sounds overlap.
    int prewarmSources = 24;
    std::vector<engine::Ref<AudioSampleCategory>> categories;

    template <class V>
    void Fields(V& v) {
      v("template", template_);
      v("soundDoneCallbackDelay", soundDoneCallbackDelay, engine::FieldFlags::NonNegative);
      v("prewarmSources", prewarmSources, engine::FieldFlags::NonNegative);
      v("categories", categories);
    }
  };

  AudioService* service = nullptr;
  Music music;
  Samples samples;

  template <class V>
  void Fields(V& v) {
    v("music", music);
    v("samples", samples);
  }

  // Sets the back reference and builds both libraries; a repeated music id
  // throws.
  void Initialize(AudioService& owner);
};

}  // namespace ZK::Audio
