/*
 * Works out a scale factor from the screen size and hands it to the root canvas on the same
 * object.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(screenSize.x > 0.0f) ||
      !(screenSize.y > 0.0f)) {
    return 1.0f;
  }
  // With an 800x600 reference, a 1600x300 screen gives logs 1 and -1; a match of 0.5 blends them
  // to 0, so factor 1, where averaging 2 and 0.5 would give 1.25.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void CanvasScaler::Handle() {
  Canvas* c = gameObject()->GetComponent<Canvas>();
  if (c == nullptr || !c->isRootCanvas()) return;
  const float factor = ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
  // A factor that is not positive is dropped here, or SetScaleFactor would log an error every
  // frame.
  if (factor > 0.0f && factor != c->scaleFactor()) c->SetScaleFactor(factor);
}

}  // namespace engine
