#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class UIDrawContext;

// Base of what a canvas draws (images, texts). `color` is the graphic's own
// colour; a second colour, the tint, is what controls fade towards (the
// button's state colours): both multiply, and the canvas groups above scale
// the alpha. With `raycastTarget` the graphic catches pointers over its
// rectangle.
class Graphic : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("color", color_);
    v("raycastTarget", raycastTarget);
  }

  bool raycastTarget = true;

  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  Color tint() const { return tint_; }
  void SetTint(Color c);

  // Moves the tint to `target` over `duration` seconds (real time when
  // `ignoreTimeScale`); without `useAlpha` the tint's alpha stays.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // color x tint, the alpha scaled by the groups' alpha.
  Color DrawColor(float groupAlpha) const;

  // Whether a screen point lies on the graphic (its rectangle), seen through
  // `eventCamera` (none for an overlay canvas).
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  virtual void Populate(UIDrawContext& context) = 0;

  void Update() override;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  Color fadeFrom_, fadeTo_;
  float fadeDuration_ = 0.0f, fadeElapsed_ = 0.0f;
  bool fading_ = false, fadeUnscaled_ = true;
};

}  // namespace engine
