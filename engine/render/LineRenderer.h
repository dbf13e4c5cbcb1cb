#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/physics/OriginShiftListener.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through points, in world space or in the object's local space, with
// a width that goes from `startWidth` to `endWidth` and a colour gradient
// along its length (times the material's tint). World-space points move
// back with a shift of the world's origin, like everything else.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with copies of the last point (or zeros), or cuts.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // Out-of-range indices are reported and ignored.
  void SetPosition(int index, Vector3 position);
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
  bool loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }

  const Gradient& colorGradient() const { return colorGradient_; }
  void SetColorGradient(Gradient g) { colorGradient_ = std::move(g); }
  // The gradient's first / last colour and alpha key.
  Color startColor() const;
  void SetStartColor(Color c);
  Color endColor() const;
  void SetEndColor(Color c);

  // The points in world space.
  std::vector<Vector2> WorldPoints() const;

  void Awake() override;
  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("positions", positions_);
    v("useWorldSpace", useWorldSpace_);
    v("loop", loop_);
    v("startWidth", startWidth_, FieldFlags::NonNegative);
    v("endWidth", endWidth_, FieldFlags::NonNegative);
    v("widthMultiplier", widthMultiplier_, FieldFlags::NonNegative);
    v("colorGradient", colorGradient_);
  }

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  float widthMultiplier_ = 1.0f;
  Gradient colorGradient_;
  OriginShiftListener originShift_;
};

}  // namespace engine
