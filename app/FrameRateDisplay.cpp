/*
 * Instantiates the frame-rate prefab and marks the copy to survive scene loads; each call makes
 * another copy, so one call per session is enough.
 */
#include "app/FrameRateDisplay.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"

namespace flipride {

std::string ShowFrameRate(engine::AssetDatabase& db) {
  const auto* prefab = db.Find<engine::Prefab>("FrameRateCounter");
  if (!prefab || !prefab->root()) return "game: --show-fps: no prefab \"FrameRateCounter\" among the assets";
  engine::GameObject* display = engine::Instantiate(*prefab->root());
  engine::Object::DontDestroyOnLoad(display);
  return {};
}

}  // namespace flipride
