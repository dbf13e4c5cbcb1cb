/*
 * Lets feedback sequences play samples and holds the source so that a stop can reach it. The first
 * step type can also loop, with a timer on its feedback player to end the loop; the second obeys
 * its flags on stop and skip. One-shot plays pass a callback that drops the held source when the
 * pool takes it back.
 */
#include "presentation/audio/FeedbackAudioSteps.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "presentation/audio/PooledAudioSource.h"

namespace flipride {

namespace {

// Stops the held source with cleanup and forgets it.
void StopHeld(engine::Ref<ZK::Audio::PooledAudioSource>& held) {
  ZK::Audio::PooledAudioSource* source = held.Get();
  // Cleared first, so that nothing run from within Stop still finds the source held here.
  held = nullptr;
  if (source) source->Stop(true);
}

}  // namespace

FeedbacksAudioZK::~FeedbacksAudioZK() = default;

void FeedbacksAudioZK::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  if (!looping) {
    pooledAudioSource = sample.Play(watch_.Clearing(pooledAudioSource), true);
    return;
  }
  pooledAudioSource = sample.PlayLooping();
  if (engine::FeedbackPlayer* player = owner(); player && player->isActiveAndEnabled()) {
    // The timer of an earlier play would otherwise cut this loop short.
    if (stopRoutine_) player->StopRoutine(stopRoutine_);
    // A stopDelay of 1 and a sample delay of 0.5 end the loop after 1.5 seconds.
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

void FeedbacksAudioZK::Forget() { StopHeld(pooledAudioSource); }

void FeedbacksAudioZK::OnDestroy() {
  // A one-shot ends by itself and may ring out; a loop would not.
  if (looping) CustomReset();
}

void FeedbackAudioZK::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  pooledAudioSource = ZK::Audio::AudioSamplesExtension::Play(id, 0.0f, watch_.Clearing(pooledAudioSource), true);
}

void FeedbackAudioZK::CustomStop(engine::Vector3 /*position*/, float /*intensity*/) {
  if (stopAudioOnStop) StopHeld(pooledAudioSource);
}

void FeedbackAudioZK::CustomSkipToTheEnd(engine::Vector3 /*position*/, float /*intensity*/) {
  if (stopAudioOnSkip) StopHeld(pooledAudioSource);
}

}  // namespace flipride
