#include "presentation/audio/FeedbackAudioSteps.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "presentation/audio/PooledAudioSource.h"

namespace flipride {

FeedbacksAudioZK::~FeedbacksAudioZK() = default;

void FeedbacksAudioZK::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  if (!looping) {
    pooledAudioSource = sample.Play(watch_.Clearing(pooledAudioSource), true);
    return;
  }
  pooledAudioSource = sample.PlayLooping();
  if (engine::FeedbackPlayer* player = owner(); player && player->isActiveAndEnabled()) {
    if (stopRoutine_) player->StopRoutine(stopRoutine_);
    stopRoutine_ = player->StartRoutine(StopAfter(stopDelay + sample.delay));
  }
}

engine::Routine FeedbacksAudioZK::StopAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  stopRoutine_.Reset();
  if (pooledAudioSource) CustomReset();
}

void FeedbacksAudioZK::CustomStop(engine::Vector3 /*position*/, float /*intensity*/) { CustomReset(); }

void FeedbacksAudioZK::CustomReset() { Forget(); }

void FeedbacksAudioZK::Forget() {
  ZK::Audio::PooledAudioSource* held = pooledAudioSource.Get();
  pooledAudioSource = nullptr;
  if (held) held->Stop(true);
}

void FeedbacksAudioZK::OnDestroy() {
  if (looping) CustomReset();
}

void FeedbackAudioZK::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  pooledAudioSource = ZK::Audio::AudioSamplesExtension::Play(id, 0.0f, watch_.Clearing(pooledAudioSource), true);
}

void FeedbackAudioZK::CustomStop(engine::Vector3 /*position*/, float /*intensity*/) {
  if (stopAudioOnStop) StopHeld();
}

void FeedbackAudioZK::SkipToTheEnd(engine::Vector3 /*position*/, float /*intensity*/) {
  if (stopAudioOnSkip) StopHeld();
}

void FeedbackAudioZK::StopHeld() {
  ZK::Audio::PooledAudioSource* held = pooledAudioSource.Get();
  pooledAudioSource = nullptr;
  if (held) held->Stop(true);
}

}  // namespace flipride
