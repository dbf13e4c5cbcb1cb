/*
 * Combines the device mute with the game's music and sample switches into one muted state and
 * reports its changes to analytics. Start waits for the core, Begin subscribes to the sources and
 * sends the opening state, and the handlers then decide which changes matter. OnDestroy takes the
 * subscriptions back.
 */
#include "presentation/audio/AudioManager.h"

#include "core/lifecycle/Core.h"
#include "core/util/Port.h"
#include "engine/audio/DeviceMute.h"
#include "presentation/audio/AudioPorts.h"
#include "presentation/audio/AudioSamplesExtension.h"
#include "presentation/audio/AudioService.h"

namespace flipride {

void AudioManager::Start() {
  ZK::Core* core = ZK::Core::Instance();
  // With no core at all there is nothing to wait for, so Begin runs at once, as it does with an
  // initialised core.
  if (core && !core->IsInitialized()) {
    ZK::Core::OnInitialized.AddListener({this, &AudioManager::Begin});
  } else {
    Begin();
  }
}

void AudioManager::Begin() {
  // A second run would subscribe every handler twice. The flag also tells OnDestroy whether there
  // are subscriptions to undo.
  if (begun_) return;
  begun_ = true;
  audioService = ZK::Audio::AudioService::Instance();
  rewardedVideos_ = Port<IRewardedVideoEvents>::Current();
  if (rewardedVideos_) rewardedVideos_->AddWatchedListener({this, &AudioManager::OnSuccessfullyWatchedRv});
  muteConnection_ = engine::DeviceMute::onChanged().Connect([this](bool mute) { OnMobileMuteChanged(mute); });
  followedMusic_ = musicManager ? musicManager.Get() : MusicManager::Instance();
  if (followedMusic_)
    followedMusic_->OnMusicMuteStateChanged.AddListener({this, &AudioManager::OnMusicMuteStateChanged});
  if (audioService && audioService->Sampler()) {
    audioService->Sampler()->onEnabledChanged.AddListener({this, &AudioManager::OnSamplesEnabledChanged});
  }
  if (IAudioStateAnalytics* analytics = Port<IAudioStateAnalytics>::Current()) {
    analytics->SendAudioStateStartEvent(IsBothGameAudioMuted() || IsMobileMuted());
  }
}

// The listeners go with the component, so nothing calls into a destroyed one.
void AudioManager::OnDestroy() {
  // Comes before the begun_ check, because a component destroyed while still waiting for the core
  // holds just this listener.
  ZK::Core::OnInitialized.RemoveListener({this, &AudioManager::Begin});
  if (!begun_) return;
  if (rewardedVideos_) rewardedVideos_->RemoveWatchedListener({this, &AudioManager::OnSuccessfullyWatchedRv});
  engine::DeviceMute::onChanged().Disconnect(muteConnection_);
  if (MusicManager* music = MusicManager::Instance(); music && music == followedMusic_) {
    music->OnMusicMuteStateChanged.RemoveListener({this, &AudioManager::OnMusicMuteStateChanged});
  }
  // The stored pointer is compared with the live instance and not followed, as the service may
  // already be gone.
  if (ZK::Audio::AudioService* service = ZK::Audio::AudioService::Instance(); service && service == audioService) {
    if (service->Sampler()) {
      service->Sampler()->onEnabledChanged.RemoveListener({this, &AudioManager::OnSamplesEnabledChanged});
    }
  }
}

bool AudioManager::IsBothGameAudioMuted() const {
  // Without an audio service, samples count as disabled.
  return !GameAudioSwitchOn() && !(audioService && audioService->SamplesEnabled());
}

bool AudioManager::IsMobileMuted() const { return engine::DeviceMute::IsMuted(); }

void AudioManager::SendAudioStateChangedAnalytics(bool isMuted) {
  if (IAudioStateAnalytics* analytics = Port<IAudioStateAnalytics>::Current()) {
    analytics->SendAudioStateChangedEvent(isMuted);
  }
}

void AudioManager::OnSuccessfullyWatchedRv() {
  ZK::Audio::AudioSamplesExtension::Play(ZK::Audio::AudioSampleID::UI_RewardClaim, 0.0f, nullptr, true);
}

void AudioManager::OnSamplesEnabledChanged(bool enabled) {
  // On a muted device the switches change nothing audible, so nothing is sent.
  if (IsMobileMuted()) return;
  if (IsBothGameAudioMuted()) {
    SendAudioStateChangedAnalytics(true);
  } else if (enabled && !GameAudioSwitchOn()) {
    SendAudioStateChangedAnalytics(false);
  }
}

void AudioManager::OnMusicMuteStateChanged(bool muted) {
  if (IsMobileMuted()) return;
  // Reads the switch itself, not the argument, so the switch must hold its new value before this
  // event is raised.
  if (IsBothGameAudioMuted()) {
    SendAudioStateChangedAnalytics(true);
  } else if (!muted && !(audioService && audioService->SamplesEnabled())) {
    SendAudioStateChangedAnalytics(false);
  }
}

void AudioManager::OnMobileMuteChanged(bool mute) {
  if (mute) {
    // Lifting the device mute while both game switches are off sends nothing, since the game stays
    // silent.
    SendAudioStateChangedAnalytics(true);
  } else if (!IsBothGameAudioMuted()) {
    SendAudioStateChangedAnalytics(false);
  }
}

}  // namespace flipride
