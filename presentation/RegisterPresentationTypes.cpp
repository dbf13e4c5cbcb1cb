#include "presentation/RegisterPresentationTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioService.h"
#include "presentation/audio/CrossFadeAudio.h"
#include "presentation/audio/FeedbackAudioSteps.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/PooledAudioSource.h"
#include "presentation/ui/BloomPerformance.h"

namespace flipride {

void RegisterPresentationTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<ZK::Audio::AudioService>("AudioService");
  types.RegisterAsset<ZK::Audio::AudioServiceSettings>("AudioServiceSettings");
  types.RegisterAsset<ZK::Audio::AudioSampleCategory>("AudioSampleCategory");
  types.RegisterComponent<ZK::Audio::PooledAudioSource>("PooledAudioSource");
  types.RegisterComponent<ZK::Audio::CrossFadeAudio>("CrossFadeAudio");
  types.RegisterComponent<MusicManager>("MusicManager");
  types.RegisterComponent<AudioManager>("AudioManager");
  types.RegisterValue<FeedbacksAudioZK, engine::FeedbackStep>("FeedbacksAudioZK");
  types.RegisterValue<FeedbackAudioZK, engine::FeedbackStep>("FeedbackAudioZK");
  types.RegisterComponent<BloomPerformance>("BloomPerformance");
}

}  // namespace flipride
