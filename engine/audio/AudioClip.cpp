/*
 * Turns a clip's recipe into samples, or only into a frame count when the back end plays nothing;
 * data() then renders on first demand. Problems found while loading or rendering are logged with
 * the clip's name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

// frames_ reads data_, so data_ must stay declared before it in the class.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : Asset(std::move(name)),
      data_(std::make_shared<const std::vector<float>>(std::move(samples))),
      frames_(static_cast<int>(data_->size())),
      frequency_(frequency > 0 ? frequency : 44100) {}

void AudioClip::OnLoaded() {
  if (AudioSystem::backend().PlaysSamples()) {
    Render();
    return;
  }
  std::vector<std::string> problems;
  frames_ = static_cast<int>(SynthesizedFrames(recipe, &problems));
  frequency_ = recipe.sampleRate;
  // Drops samples of an earlier recipe, so that data() renders the current one.
  data_.reset();
  Report(problems);
}

void AudioClip::Render() {
  std::vector<std::string> problems;
  // A new vector replaces the old one instead of changing it, so voices holding the old samples
  // are undisturbed.
  data_ = std::make_shared<const std::vector<float>>(Synthesize(recipe, &problems));
  frames_ = static_cast<int>(data_->size());
  frequency_ = recipe.sampleRate;
  Report(problems);
}

const AudioClip::Samples& AudioClip::data() const {
  // The load has already named the recipe's problems.
  if (!data_) data_ = std::make_shared<const std::vector<float>>(Synthesize(recipe));
  return data_;
}

void AudioClip::Report(const std::vector<std::string>& problems) const {
  for (const std::string& p : problems) {
    Debug::LogError("AudioClip " + name() + (sourcePath().empty() ? "" : " (" + sourcePath() + ")") + ": " + p, this);
  }
}

float AudioClip::length() const {
  // 22050 frames at 44100 Hz give 0.5 s; a rate of zero or less gives 0.
  return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.0f;
}

}  // namespace engine
