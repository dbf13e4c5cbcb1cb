#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace engine {

// A setting of a post-processing profile that a script may override.
template <class T>
struct OverridableSetting {
  bool overrideState = false;
  T value{};

  template <class V>
  void Fields(V& v) {
    v("overrideState", overrideState);
    v("value", value);
  }
};

// The glow around bright pixels: the bright part of the picture, blurred
// over `iterations` halvings (minus the skipped ones), added back.
struct BloomSettings {
  bool active = true;
  float threshold = 0.8f;  // brightness in 0..1 above which a pixel glows
  float intensity = 0.8f;
  int iterations = 6;
  OverridableSetting<int> skipIterations;

  // Halvings the pass runs: at least 1.
  int EffectiveIterations() const;

  template <class V>
  void Fields(V& v) {
    v("active", active);
    v("threshold", threshold, FieldFlags::NonNegative);
    v("intensity", intensity, FieldFlags::NonNegative);
    v("iterations", iterations, FieldFlags::Positive);
    v("skipIterations", skipIterations);
  }
};

// The post-processing profile of a camera; `bloom` is absent when the
// profile has no bloom.
class PostProcessProfile : public Asset {
 public:
  std::optional<BloomSettings> bloom;

  template <class V>
  void Fields(V& v) {
    v("bloom", bloom);
  }
};

// The bloom pass over an RGBA picture (8 bits a channel, rows `stride`
// bytes apart), timed under the profiler marker "Bloom". Keeps its work
// buffers between frames.
class BloomPass {
 public:
  static constexpr const char* MARKER = "Bloom";

  // Nothing happens while the settings are inactive.
  void Apply(std::uint8_t* rgba, int width, int height, int stride, const BloomSettings& settings);

 private:
  struct Level {
    int width = 0;
    int height = 0;
    std::vector<float> rgb;
  };
  void ExtractAndHalve(const std::uint8_t* rgba, int stride, float threshold, bool halved);
  void ExtractRows(const std::uint8_t* rgba, int stride, float threshold, int begin, int end);
  static void HalfSize(const Level& from, Level& to);
  static void Downsample(const Level& from, Level& to);
  static void DownsampleRows(const Level& from, Level& to, int begin, int end);
  static void Blur(Level& level, std::vector<float>& scratch);
  static void AddUpsampled(const Level& from, Level& to);
  void Composite(std::uint8_t* rgba, int width, int height, int stride, float intensity, const Level* second) const;
  bool PackGlowRow(int ly, float scale, const Level* second, std::uint32_t* glow) const;

  std::vector<Level> levels_;
  std::vector<float> scratch_;
};

}  // namespace engine
