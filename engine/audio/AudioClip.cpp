#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : Asset(std::move(name)),
      data_(std::make_shared<const std::vector<float>>(std::move(samples))),
      frequency_(frequency > 0 ? frequency : 44100) {}

void AudioClip::OnLoaded() { Render(); }

void AudioClip::Render() {
  std::vector<std::string> problems;
  data_ = std::make_shared<const std::vector<float>>(Synthesize(recipe, &problems));
  frequency_ = recipe.sampleRate;
  for (const std::string& p : problems) {
    Debug::LogError("AudioClip " + name() + (sourcePath().empty() ? "" : " (" + sourcePath() + ")") + ": " + p, this);
  }
}

float AudioClip::length() const {
  return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
}

}  // namespace engine
