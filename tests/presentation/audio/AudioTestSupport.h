/*
 * Lets audio tests fill sample and music tables with generated clips, start the service over them
 * and count what reaches the null back end. A test calls Entry and Track first and then Start,
 * which builds the source templates, hands over the settings and initializes the service. The
 * accessors dereference what Start sets up, so they are valid only afterwards.
 */
#pragma once

// A running audio service on the null back end, with clips and sample
// tables made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "presentation/audio/AudioSamplesExtension.h"
#include "presentation/audio/AudioService.h"
#include "support/TempDataFolder.h"

namespace audiotest {

using ZK::Audio::AudioSampleID;
using ZK::Audio::ConcurrencyType;

class AudioFixture : public ::testing::Test {
 protected:
  // Runs while the members still exist. A service that never finished starting is not disabled,
  // and the static extension pointer is cleared in either case, so it cannot outlast the service.
  ~AudioFixture() override {
    if (service && service->IsInitialized()) service->Disable();
    ZK::Audio::AudioSamplesExtension::SetService(nullptr);
  }

  // A silent clip of `seconds`.
  engine::AudioClip* Clip(const std::string& name, float seconds) {
    // At 1000 samples a second, a 1 s clip holds 1000 samples. Each clip has its own allocation,
    // so returned pointers stay valid when the vector grows.
    clips.push_back(std::make_unique<engine::AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f), 0.1f), 1000));
    return clips.back().get();
  }

  // A null clip produces an entry without samples. Equal ends of the pitch range fix the pitch to
  // one value.
  void Entry(AudioSampleID id, engine::AudioClip* clip, ConcurrencyType type = ConcurrencyType::None, int limit = 0,
             float pitch = 1.0f) {
    ZK::Audio::AudioSampleEntry entry;
    entry.id = id;
    entry.limitType = type;
    entry.limit = limit;
    if (clip) {
      ZK::Audio::AudioSample sample;
      sample.clip = clip;
      sample.pitchRange = {pitch, pitch};
      entry.samples.push_back(sample);
    }
    category->entries.push_back(entry);
  }

  void Track(ZK::Audio::AudioMusicID id, engine::AudioClip* clip) {
    settings->music.library.tracks.push_back({id, clip});
  }

  // Starts the service over the tables set up so far.
  void Start() {
    engine::GameObject* sampleTemplate = engine::GameObject::CreateTemplate("Sample");
    auto* source = sampleTemplate->AddComponent<engine::AudioSource>();
    sampleTemplate->AddComponent<ZK::Audio::PooledAudioSource>()->source = source;
    settings->samples.template_ = sampleTemplate->GetComponent<ZK::Audio::PooledAudioSource>();
    engine::GameObject* musicTemplate = engine::GameObject::CreateTemplate("MusicPlayer");
    // A cross-fade needs two sources, one fading out while the other fades in.
    auto* cross = musicTemplate->AddComponent<ZK::Audio::CrossFadeAudio>();
    cross->sourceA = musicTemplate->AddComponent<engine::AudioSource>();
    cross->sourceB = musicTemplate->AddComponent<engine::AudioSource>();
    settings->music.template_ = cross;
    settings->samples.categories = {category.get()};
    service->SetSettings(settings.get());
    service->Initialize();
    // Set last, so a start that throws leaves the extension without this service.
    ZK::Audio::AudioSamplesExtension::SetService(service.get());
  }

  ZK::Audio::SamplesController& Sampler() { return *service->Sampler(); }
  ZK::Audio::AudioSourcePool& Pool() { return *ZK::Audio::SamplesController::pool.Get(); }
  engine::NullAudioBackend& Backend() { return *engine::AudioSystem::nullBackend(); }
  int PlaysOnBackend() {
    int plays = 0;
    // Each comparison adds 1 or 0, so the sum is the number of play calls so far.
    for (const auto& call : Backend().Calls()) plays += call.op == engine::AudioCall::Op::Play;
    return plays;
  }

  testsupport::TempDataFolder data{"presentation"};
  engine::HeadlessEngine engine{1.0 / 100.0};
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
  std::unique_ptr<ZK::Audio::AudioSampleCategory> category = std::make_unique<ZK::Audio::AudioSampleCategory>();
  std::unique_ptr<ZK::Audio::AudioServiceSettings> settings = std::make_unique<ZK::Audio::AudioServiceSettings>();
  // Declared last and so destroyed first, before the settings, category and clips it works with.
  std::unique_ptr<ZK::Audio::AudioService> service = std::make_unique<ZK::Audio::AudioService>();
};

}  // namespace audiotest
