/*
 * Records what a frame asks for in the current lists, then publishes them as the last frame when
 * EndFrame swaps them over. Queries read only the published lists, so a frame in progress is not
 * seen until it ends.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::BeginFrame(int width, int height) {
  current_.clear();
  currentClears_.clear();
  currentBlooms_.clear();
  width_ = width;
  height_ = height;
}

void NullRenderBackend::Clear(Color color) { currentClears_.push_back(color); }

void NullRenderBackend::Submit(const DrawCommand& command) {
  current_.push_back(command);
  ++drawCalls_;
}

void NullRenderBackend::ApplyBloom(const BloomSettings& settings) {
  // The count of commands so far marks the bloom's place: after three submits it is stored with 3.
  currentBlooms_.push_back({static_cast<int>(current_.size()), settings.EffectiveIterations()});
}

void NullRenderBackend::EndFrame() {
  lastFrame_.swap(current_);
  lastClears_.swap(currentClears_);
  lastBlooms_.swap(currentBlooms_);
  // After the swap the current lists hold the frame before, which is dropped here.
  current_.clear();
  currentClears_.clear();
  currentBlooms_.clear();
  lastWidth_ = width_;
  lastHeight_ = height_;
  ++frames_;
}

// The pointers lead into lastFrame_, so they hold only until the next EndFrame or ResetCounters.
std::vector<const DrawCommand*> NullRenderBackend::FindBySource(std::string_view sourceName) const {
  std::vector<const DrawCommand*> out;
  for (const DrawCommand& c : lastFrame_) {
    if (c.sourceName == sourceName) out.push_back(&c);
  }
  return out;
}

int NullRenderBackend::IndexOf(std::string_view sourceName) const {
  for (size_t i = 0; i < lastFrame_.size(); ++i) {
    if (lastFrame_[i].sourceName == sourceName) return static_cast<int>(i);
  }
  return -1;
}

void NullRenderBackend::ResetCounters() {
  current_.clear();
  currentClears_.clear();
  lastFrame_.clear();
  lastClears_.clear();
  currentBlooms_.clear();
  lastBlooms_.clear();
  drawCalls_ = 0;
  frames_ = 0;
}

}  // namespace engine
