#include "presentation/RegisterPresentationTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioService.h"
#include "presentation/audio/CrossFadeAudio.h"
#include "presentation/audio/FeedbackAudioSteps.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/PooledAudioSource.h"
#include "presentation/effects/ParticleSeekers.h"
#include "presentation/effects/ParticleStarter.h"
#include "presentation/effects/SingleShotEffect.h"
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
  types.RegisterComponent<SingleShotEffect>("SingleShotEffect");
  types.RegisterComponent<EffectController>("EffectController");
  types.RegisterValue<FeedbackEffect, engine::FeedbackStep>("FeedbackEffect");
  types.RegisterComponent<ParticleStarter>("ParticleStarter");
  types.RegisterComponent<EnableOnBuild>("EnableOnBuild");
  types.RegisterComponent<ParticleSeek>("ParticleSeek");
  types.RegisterComponent<ParticleSeekLinear>("ParticleSeekLinear");
  types.RegisterComponent<ParticleSeekCurved>("ParticleSeekCurved");
}

}  // namespace flipride
