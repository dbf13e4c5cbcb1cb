#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

// The samples of one sound: mono floats at a sample rate. We ship no
// recorded sound: a clip asset holds a recipe that the synthesizer renders.
// Its length is known from the recipe alone; the samples are rendered when
// the load finds a back end that plays sound, else on first use, so a
// headless run never holds them. They are shared read-only with the mixer,
// so a voice that still plays keeps them alive.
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
  int samples() const { return frames_; }
  int frequency() const { return frequency_; }
  // Renders the recipe first when that has not happened yet.
  const Samples& data() const;
  bool isRendered() const { return data_ != nullptr; }

  template <class V>
  void Fields(V& v) {
    v("recipe", recipe);
  }

 private:
  void Report(const std::vector<std::string>& problems) const;

  mutable Samples data_;
  int frames_ = 0;
  int frequency_ = 44100;
};

}  // namespace engine
