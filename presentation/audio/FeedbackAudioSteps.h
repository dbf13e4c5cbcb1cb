#pragma once

#include <cstdint>
#include <memory>

#include "engine/feedback/FeedbackStep.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "presentation/audio/AudioSamplesExtension.h"
#include "presentation/audio/PooledAudioSource.h"

namespace ZK::Audio {

// Clears a held source pointer when the pool takes that play's source back,
// and never touches a holder that has gone (the callback only holds a weak
// token) or a later play's pointer.
class ReleaseWatch {
 public:
  SampleCallback Clearing(engine::Ref<PooledAudioSource>& held) {
    const std::uint32_t serial = ++serial_;
    std::weak_ptr<std::uint32_t> alive = token_;
    *token_ = serial;
    return [alive, serial, &held] {
      const std::shared_ptr<std::uint32_t> token = alive.lock();
      if (token && *token == serial) held = nullptr;
    };
  }

 private:
  std::shared_ptr<std::uint32_t> token_ = std::make_shared<std::uint32_t>(0);
  std::uint32_t serial_ = 0;
};

}  // namespace ZK::Audio

namespace flipride {

// A feedback step that plays a sample (the older player form): a one-shot
// that forgets its source when the pool takes it back, or a loop that
// stops `stopDelay` seconds (scaled) after the sample's own delay.
class FeedbacksAudioZK : public engine::FeedbackStep {
 public:
  ZK::Audio::DelayedAudioSample sample;
  bool looping = false;
  float stopDelay = 1.0f;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("sample", sample);
    v("looping", looping);
    v("stopDelay", stopDelay, engine::FieldFlags::NonNegative);
  }

  FeedbacksAudioZK() = default;
  FeedbacksAudioZK(const FeedbacksAudioZK& other)
      : engine::FeedbackStep(other), sample(other.sample), looping(other.looping), stopDelay(other.stopDelay) {}
  ~FeedbacksAudioZK() override;

  std::string DefaultLabel() const override { return "Audio"; }
  void OnDestroy() override;
  ZK::Audio::PooledAudioSource* playing() const { return pooledAudioSource.Get(); }

 protected:
  void CustomPlay(engine::Vector3 position, float intensity) override;
  void CustomStop(engine::Vector3 position, float intensity) override;
  void CustomReset() override;

 private:
  engine::Routine StopAfter(float seconds);
  void Forget();

  engine::Ref<ZK::Audio::PooledAudioSource> pooledAudioSource;
  ZK::Audio::ReleaseWatch watch_;
  engine::RoutineHandle stopRoutine_;
};

// A feedback step that plays a sample (the newer player form), stopping it
// when the sequence stops or skips to its end, as configured.
class FeedbackAudioZK : public engine::FeedbackStep {
 public:
  ZK::Audio::AudioSampleID id = ZK::Audio::AudioSampleID::Silent;
  bool stopAudioOnStop = true;
  bool stopAudioOnSkip = true;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("id", id);
    v("stopAudioOnStop", stopAudioOnStop);
    v("stopAudioOnSkip", stopAudioOnSkip);
  }

  FeedbackAudioZK() = default;
  FeedbackAudioZK(const FeedbackAudioZK& other)
      : engine::FeedbackStep(other),
        id(other.id),
        stopAudioOnStop(other.stopAudioOnStop),
        stopAudioOnSkip(other.stopAudioOnSkip) {}

  std::string DefaultLabel() const override { return "Audio"; }
  ZK::Audio::PooledAudioSource* playing() const { return pooledAudioSource.Get(); }

 protected:
  void CustomPlay(engine::Vector3 position, float intensity) override;
  void CustomStop(engine::Vector3 position, float intensity) override;
  void CustomSkipToTheEnd(engine::Vector3 position, float intensity) override;

 private:
  engine::Ref<ZK::Audio::PooledAudioSource> pooledAudioSource;
  ZK::Audio::ReleaseWatch watch_;
};

}  // namespace flipride
