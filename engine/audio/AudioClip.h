#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

// The samples of one sound: mono floats at a sample rate. We ship no
// recorded sound: a clip asset holds a recipe and is rendered by the
// synthesizer when its load completes. The samples are shared read-only
// with the mixer, so a voice that still plays keeps them alive.
class AudioClip : public Asset {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  SynthRecipe recipe;

  AudioClip() = default;
  // A clip of given samples (tools, tests).
  AudioClip(std::string name, std::vector<float> samples, int frequency);

  void OnLoaded() override;
  // Renders the recipe now (again).
  void Render();

  // Seconds.
  float length() const;
  int samples() const { return data_ ? static_cast<int>(data_->size()) : 0; }
  int frequency() const { return frequency_; }
  const Samples& data() const { return data_; }

  template <class V>
  void Fields(V& v) {
    v("recipe", recipe);
  }

 private:
  Samples data_;
  int frequency_ = 44100;
};

}  // namespace engine
