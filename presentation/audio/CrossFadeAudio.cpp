/*
 * Plays songs on two sources, so that one can fade out while the next fades in. PlayCrossFade ends
 * a cross-fade still under way, loads the clip into the source that is not active, then starts a
 * coroutine that launches both fades. Active and other swap at the end of that coroutine, or early
 * in StopCrossFade; until then the incoming song sits on the other source. A separate timer raises
 * the event that lets a listener choose the following song.
 */
#include "presentation/audio/CrossFadeAudio.h"

#include <algorithm>

#include "engine/loop/Time.h"

namespace ZK::Audio {

bool CrossFadeAudio::IsPlaying() const {
  return (sourceA && sourceA->isPlaying()) || (sourceB && sourceB->isPlaying());
}

void CrossFadeAudio::SetVolume(float volume) {
  targetVolume = volume;
  // An incoming source needs no call here, because FadeInRoutine reads targetVolume again on each
  // frame.
  if (engine::AudioSource* active = SourceActive()) active->SetVolume(GlobalVolume() * volume);
}

void CrossFadeAudio::PlayCrossFade(engine::AudioClip* clip, float volume, float fadeTime, float delayBetweenSongs) {
  targetVolume = std::clamp(volume, 0.0f, 1.0f);
  // Has to come before PlaySong: it empties the outgoing source and makes it the other one, ready
  // for the new clip.
  StopCrossFade();
  PlaySong(clip, fadeTime, delayBetweenSongs);
  crossFading = StartRoutine(CrossFade(fadeTime, delayBetweenSongs));
}

void CrossFadeAudio::PlaySong(engine::AudioClip* clip, float fadeTime, float delayBetweenSongs) {
  // The old timer's handle is kept: a fade-out that ends later stops
  // whatever timer it then names.
  if (trackingSongEndCallback) StopRoutine(trackingSongEndCallback);
  if (engine::AudioSource* other = SourceOther()) {
    other->SetEnabled(true);
    other->SetClip(clip);
    other->SetVolume(0.0f);
    other->PlayDelayed(delayBetweenSongs);
  }
  const float length = clip ? clip->length() : 0.0f;
  trackingSongEndCallback = StartRoutine(TrackSongEnd(length + (fadeTime - delayBetweenSongs)));
}

engine::Routine CrossFadeAudio::TrackSongEnd(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Cleared before the event, because a listener may start the next song at once, and PlaySong
  // would then stop the very routine it is called from.
  trackingSongEndCallback.Reset();
  songNearingCompletion.Raise();
}

engine::Routine CrossFadeAudio::CrossFade(float fadeTime, float delayBetweenSongs) {
  if (engine::AudioSource* active = SourceActive(); active && active->isPlaying()) {
    StartRoutine(FadeOutRoutine(engine::Ref<engine::AudioSource>(active), fadeTime));
  }
  if (delayBetweenSongs > 0.0f) co_await engine::WaitForSeconds{delayBetweenSongs};
  StartRoutine(FadeInRoutine(engine::Ref<engine::AudioSource>(SourceOther()), fadeTime));
  // With a fade of 3 and a delay of 0.5, the swap comes 0.5 + 3.5 = 4 scaled seconds and a frame
  // after the start; at normal speed the fade-in is over by about 3.5.
  co_await engine::WaitForSeconds{fadeTime + delayBetweenSongs};
  co_await engine::NextFrame{};
  crossFading.Reset();
  currentIsSourceA = !currentIsSourceA;
}

engine::Routine CrossFadeAudio::FadeOutRoutine(engine::Ref<engine::AudioSource> source, float duration) {
  // A fade of 3 seconds gives a speed of 1/3, so a frame of 0.03 seconds adds 0.01. A zero
  // duration avoids the division and ends on the first frame that takes measurable time.
  const float speed = duration > 0.0f ? 1.0f / duration : 1.0e9f;
  float lerp = 0.0f;
  const float start = source ? source->volume : 0.0f;
  while (lerp < 1.0f) {
    co_await engine::NextFrame{};
    lerp += speed * engine::Time::unscaledDeltaTime();
    if (source) source->SetVolume(start * (1.0f - std::clamp(lerp, 0.0f, 1.0f)) * GlobalVolume());
  }
  StopPlayback(source.Get());
}

engine::Routine CrossFadeAudio::FadeInRoutine(engine::Ref<engine::AudioSource> source, float duration) {
  if (!source || !source->clip) co_return;
  const float speed = duration > 0.0f ? 1.0f / duration : 1.0e9f;
  float lerp = 0.0f;
  const float start = source->volume;
  while (lerp < 1.0f) {
    co_await engine::NextFrame{};
    lerp += speed * engine::Time::unscaledDeltaTime();
    if (source) source->SetVolume((start + std::clamp(lerp, 0.0f, 1.0f) * (targetVolume - start)) * GlobalVolume());
  }
}

void CrossFadeAudio::StopPlayback(engine::AudioSource* source) {
  if (source) {
    source->Stop();
    source->SetClip(nullptr);
    source->SetEnabled(false);
  }
  if (trackingSongEndCallback) StopRoutine(trackingSongEndCallback);
}

void CrossFadeAudio::StopCrossFade() {
  if (!crossFading) return;
  StopRoutine(crossFading);
  crossFading.Reset();
  // The incoming song becomes the active one, and the outgoing source is then emptied. If B was
  // active while A faded in, A is now active and B is stopped.
  currentIsSourceA = !currentIsSourceA;
  StopPlayback(SourceOther());
}

void CrossFadeAudio::Stop() {
  for (engine::AudioSource* s : {sourceA.Get(), sourceB.Get()}) {
    if (!s) continue;
    s->Stop();
    s->SetClip(nullptr);
  }
}

void CrossFadeAudio::SetLooping(bool loop) {
  for (engine::AudioSource* s : {sourceA.Get(), sourceB.Get()}) {
    if (s) s->SetLoop(loop);
  }
}

void CrossFadeAudio::SetPause(bool pause) {
  StopCrossFade();
  engine::AudioSource* active = SourceActive();
  if (!active) return;
  if (pause) {
    active->Pause();
  } else if (active->isPaused()) {
    active->UnPause();
  } else {
    active->Play();
  }
}

void CrossFadeAudio::InitializeSources() {
  for (engine::AudioSource* s : {sourceA.Get(), sourceB.Get()}) {
    if (s) s->SetEnabled(false);
  }
}

}  // namespace ZK::Audio
