// Sound: the pool after warm-up and the cost of mixing. Run by hand:
//   build/bench/audio_mix --benchmark_counters_tabular=true
// BM_SamplePlays plays 10,000 samples after a warm-up and reports how many
// pooled sources were made meanwhile (new_pooled_objects, expected 0).
// BM_Mix16 mixes 16 playing sources of synthesized clips at 44.1 kHz and
// reports the share of one core that real-time playback takes (core_pct).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "presentation/audio/AudioService.h"

namespace {

using ZK::Audio::AudioSampleID;

engine::SynthRecipe Tone(float frequency, float seconds) {
  engine::SynthRecipe r;
  engine::SynthTone t;
  t.frequency = frequency;
  t.duration = seconds;
  t.timbre.wave = engine::Waveform::Saw;
  t.timbre.lowpass = 2000.0f;
  r.tones.push_back(t);
  return r;
}

void BM_SamplePlays(benchmark::State& state) {
  // The service reads its preferences: from a scratch folder, not the player's.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "flipride-bench-audio";
  std::filesystem::create_directories(scratch);
  engine::Application::SetDataPathOverride(scratch.string());
  engine::HeadlessEngine headless(1.0 / 60.0);
  engine::AudioClip clip("gem", engine::Synthesize(Tone(880.0f, 0.1f)), 44100);
  ZK::Audio::AudioSampleCategory category;
  category.entries.push_back({AudioSampleID::Pickup_GemGain,
                              ZK::Audio::ConcurrencyType::RemoveFirst,
                              24,
                              {{&clip, {0.95f, 1.05f}, {0.9f, 1.0f}}}});
  ZK::Audio::AudioServiceSettings settings;
  engine::GameObject* sampleTemplate = engine::GameObject::CreateTemplate("Sample");
  auto* source = sampleTemplate->AddComponent<engine::AudioSource>();
  auto* pooled = sampleTemplate->AddComponent<ZK::Audio::PooledAudioSource>();
  pooled->source = source;
  settings.samples.template_ = pooled;
  settings.samples.categories = {&category};
  ZK::Audio::AudioService service;
  service.SetSettings(&settings);
  service.Initialize();
  ZK::Audio::SamplesController& sampler = *service.Sampler();
  // Warm-up: a burst of a dozen plays a frame, the peak of a gem streak.
  for (int frame = 0; frame < 120; ++frame) {
    for (int i = 0; i < 12; ++i) sampler.Play(AudioSampleID::Pickup_GemGain, 0.0f, nullptr, true);
    headless.StepFrame();
  }
  const int made = ZK::Audio::SamplesController::pool->createdCount();
  for (auto _ : state) {
    for (int play = 0; play < 10000; ++play) {
      benchmark::DoNotOptimize(sampler.Play(AudioSampleID::Pickup_GemGain, 0.0f, nullptr, true));
      if (play % 12 == 11) headless.StepFrame();
    }
  }
  state.counters["new_pooled_objects"] = ZK::Audio::SamplesController::pool->createdCount() - made;
  state.counters["pool_size"] = ZK::Audio::SamplesController::pool->createdCount();
  service.Disable();
}
BENCHMARK(BM_SamplePlays)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Mix16(benchmark::State& state) {
  constexpr int kRate = 44100;
  constexpr int kFrames = 1024;
  engine::AudioMixer mixer(kRate);
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
  for (int i = 0; i < 16; ++i) {
    clips.push_back(
        std::make_unique<engine::AudioClip>("c", engine::Synthesize(Tone(110.0f * (1 + i % 5), 2.0f)), kRate));
    const int v = mixer.CreateVoice();
    mixer.SetClip(v, clips.back()->data(), kRate);
    mixer.SetPitch(v, 0.9f + 0.02f * i);
    mixer.SetVolume(v, 0.1f);
    mixer.SetLoop(v, true);
    mixer.Play(v, 0.0);
  }
  std::vector<float> out(2 * kFrames);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.SetItemsProcessed(state.iterations() * kFrames);
  // Seconds of mixing per second of sound, as a percentage of one core.
  const double played = static_cast<double>(state.iterations()) * kFrames / kRate;
  state.counters["core_pct"] = played > 0.0 ? 100.0 * spent.count() / played : 0.0;
}
BENCHMARK(BM_Mix16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
