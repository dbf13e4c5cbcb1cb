#pragma once

#include <string_view>
#include <vector>

#include "engine/render/BloomPass.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Headless backend: draws nothing, counts, and keeps the last finished
// frame's commands so tests can look at what would be on screen. With
// recording off (the headless game) it wants no geometry: frames and clears
// are still counted, but no command reaches it.
class NullRenderBackend : public RenderBackend {
 public:
  const char* name() const override { return "null"; }
  bool wantsGeometry() const override { return recording_; }
  void SetRecording(bool recording) { recording_ = recording; }
  bool recording() const { return recording_; }
  void BeginFrame(int width, int height) override;
  void Clear(Color color) override;
  void Submit(const DrawCommand& command) override;
  void ApplyBloom(const BloomSettings& settings) override;
  void EndFrame() override;

  // A bloom asked for during a frame: after how many of its commands, and
  // with how many halvings.
  struct BloomCall {
    int afterCommands = 0;
    int iterations = 0;
  };
  const std::vector<BloomCall>& lastBlooms() const { return lastBlooms_; }

  // Commands of the last frame that ended, in drawing order.
  const std::vector<DrawCommand>& lastFrame() const { return lastFrame_; }
  // Clears of the last frame, in order.
  const std::vector<Color>& lastClears() const { return lastClears_; }
  int lastWidth() const { return lastWidth_; }
  int lastHeight() const { return lastHeight_; }
  // Totals since construction or ResetCounters.
  long long drawCallCount() const { return drawCalls_; }
  int frameCount() const { return frames_; }

  // Commands of the last frame from renderers of this name, in order.
  std::vector<const DrawCommand*> FindBySource(std::string_view sourceName) const;
  // Drawing position of the first command from that renderer, or -1.
  int IndexOf(std::string_view sourceName) const;

  void ResetCounters();

 private:
  std::vector<DrawCommand> current_;
  std::vector<Color> currentClears_;
  std::vector<DrawCommand> lastFrame_;
  std::vector<Color> lastClears_;
  std::vector<BloomCall> currentBlooms_, lastBlooms_;
  int width_ = 0, height_ = 0, lastWidth_ = 0, lastHeight_ = 0;
  long long drawCalls_ = 0;
  int frames_ = 0;
  bool recording_ = true;
};

}  // namespace engine
