#pragma once

#include <memory>

#include "engine/asset/Fields.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A render texture shown over the graphic's rectangle, the part `uvRect`
// (fractions of the picture from its bottom left) stretched across it,
// tinted by the graphic's colour; plain colour while it has no texture.
//
//   { "type": "RawImage", "uvRect": [0, 0, 1, 1] }
class RawImage : public Graphic {
 public:
  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("uvRect", uvRect);
  }

  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<RenderTexture> texture) { texture_ = std::move(texture); }

  void Populate(UIDrawContext& context) override;

 private:
  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
