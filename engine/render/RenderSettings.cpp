/*
 * Keeps the skybox and fog colour in one function-local static that the accessors share.
 */
#include "engine/render/RenderSettings.h"

#include "engine/loop/Engine.h"
#include "engine/object/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
struct Lighting {
  Ref<Material> skybox;
  Color fog = Color::gray();
};

// The reset handler is connected once, on first use; it assigns a fresh Lighting, which drops the
// skybox and restores gray fog.
Lighting& State() {
  static Lighting state;
  static const bool connected = [] {
    Engine::onReset().Connect([] { State() = Lighting{}; });
    return true;
  }();
  (void)connected;
  return state;
}
}  // namespace

Material* RenderSettings::skybox() { return State().skybox.Get(); }
void RenderSettings::SetSkybox(Material* material) { State().skybox = material; }
Color RenderSettings::fogColor() { return State().fog; }
void RenderSettings::SetFogColor(Color color) { State().fog = color; }

}  // namespace engine
