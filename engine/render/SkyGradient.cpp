/*
 * Fills the camera's view with a gradient above a flat band, reading the camera and RenderSettings
 * afresh on each Render, so changed settings show at the next draw. A loaded layer list is passed
 * on to SortingLayers.
 */
#include "engine/render/SkyGradient.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Color SkyGradient::TopFor(const Camera& camera) const {
  Color top = useCameraBackground ? camera.backgroundColor() : topColor;
  if (const Material* sky = RenderSettings::skybox()) {
    if (const std::optional<Color> t = sky->TryGetColor(RenderSettings::kSkyboxTint)) top = top * *t;
  }
  // Drops the alpha of the background and skybox tint; only the renderer's own tint can still
  // change it.
  top.a = 1.0f;
  return top * tint(0);
}

Color SkyGradient::HorizonFor() const {
  Color c = horizonFromFog ? RenderSettings::fogColor() : horizonColor;
  c.a = 1.0f;
  return c * tint(0);
}

Rect SkyGradient::bounds() const {
  const Vector3 p = transform()->position();
  return Rect(p.x, p.y, 0.0f, 0.0f);
}

void SkyGradient::Render(DrawContext& context) {
  const Rect view = context.camera().pixelRect();
  const Color top = TopFor(context.camera()), horizon = HorizonFor();
  const float h = std::clamp(horizonHeight, 0.0f, 1.0f);
  // For a view from y 0 to 600 and h 0.25, split is 150: gradient above, plain horizon colour
  // below. At h 0 the lower band would be empty.
  const float split = view.yMin() + view.height * h;
  context.ScreenGradient(Rect::MinMaxRect(view.xMin(), split, view.xMax(), view.yMax()), top, horizon);
  if (h > 0.0f)
    context.ScreenGradient(Rect::MinMaxRect(view.xMin(), view.yMin(), view.xMax(), split), horizon, horizon);
}

void SortingLayerList::OnLoaded() { SortingLayers::Set(names); }

}  // namespace engine
