/*
 * Rasterises draw commands in software into a byte buffer and makes the result findable under a
 * generated name. The constructor registers the object and the destructor removes it, both under
 * one mutex. Render draws into pixels_ and then hands the finished bytes to texture_, the part
 * that Find gives to whoever samples the picture.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/render/EdgeFringe.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;
constexpr float kFringePixels = 1.0f;

// The map holds plain pointers and owns nothing, so the destructor has to take its entry out.
// `next` only counts up, so a destroyed texture's name does not pass to a later one.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, const RenderTexture*> live;
  unsigned long long next = 1;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)) {
  Registry& r = R();
  std::lock_guard<std::mutex> lock(r.mutex);
  name_ = "rendertexture/" + std::to_string(r.next++);
  r.live[name_] = this;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  texture_.Reset(width_, height_, Color(0.0f, 0.0f, 0.0f, 0.0f));
}

RenderTexture::~RenderTexture() {
  Registry& r = R();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.live.erase(name_);
}

const render::RasterTexture* RenderTexture::Find(std::string_view name) {
  Registry& r = R();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.live.find(std::string(name));
  return it == r.live.end() ? nullptr : &it->second->texture_;
}

void RenderTexture::Render(std::span<const DrawCommand> commands, Color clear) {
  render::SoftwareRaster raster;
  raster.Bind(pixels_.data(), width_, height_, width_ * 4);
  raster.Clear(clear);
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  render::EdgeFringeScratch scratch;
  for (const DrawCommand& c : commands) {
    if (c.kind != DrawCommand::Kind::Geometry || c.indices.size() < 3) continue;
    // A trailing partial triangle is dropped: 8 indices become 6. One index out of range among the
    // rest leaves out the whole command.
    const size_t count = c.indices.size() / 3 * 3;
    const bool valid = std::all_of(c.indices.begin(), c.indices.begin() + static_cast<long>(count),
                                   [&c](int i) { return i >= 0 && static_cast<size_t>(i) < c.vertices.size(); });
    if (!valid) continue;
    // Another render texture is drawn from; a back end's own textures are
    // not known here, so such shapes are left out.
    const render::RasterTexture* texture = c.texture.empty() ? nullptr : Find(c.texture);
    if (!c.texture.empty() && (texture == nullptr || texture == &texture_)) continue;
    // The fringe adds vertices and indices, so it works on copies and the caller's command stays
    // as it was.
    if (c.antialias && texture == nullptr) {
      vertices.assign(c.vertices.begin(), c.vertices.end());
      indices.assign(c.indices.begin(), c.indices.begin() + static_cast<long>(count));
      render::AppendEdgeFringe(vertices, indices, kFringePixels, scratch);
      raster.DrawTriangles(vertices, indices, nullptr, c.blend);
    } else {
      raster.DrawTriangles(c.vertices, std::span<const int>(c.indices.data(), count), texture, c.blend);
    }
  }
  // Must come before pixels_ is read below, so that the texture receives the finished picture.
  raster.Flush();
  texture_.Reset(width_, height_, Color(0.0f, 0.0f, 0.0f, 0.0f));
  texture_.Write(0, 0, width_, height_, pixels_.data(), width_ * 4);
  ++version_;
}

Color RenderTexture::GetPixel(int x, int yFromBottom) const {
  if (x < 0 || x >= width_ || yFromBottom < 0 || yFromBottom >= height_) return {};
  // Rows are stored from the top, so y is turned round: with width 10 and height 4, pixel (2, 0)
  // is in row 3 and starts at byte (3 * 10 + 2) * 4 = 128.
  const size_t at = (static_cast<size_t>(height_ - 1 - yFromBottom) * width_ + x) * 4;
  return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f};
}

}  // namespace engine
