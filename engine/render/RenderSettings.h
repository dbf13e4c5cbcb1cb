#pragma once

#include "engine/math/Color.h"

namespace engine {

class Material;

// The scene's global lighting: the skybox material (its "_Tint" colours the
// backdrop) and the fog colour. Cleared by Engine::Reset.
class RenderSettings {
 public:
  static constexpr const char* kSkyboxTint = "_Tint";

  // Not owned; null when the scene has none.
  static Material* skybox();
  static void SetSkybox(Material* material);
  static Color fogColor();
  static void SetFogColor(Color color);
};

}  // namespace engine
