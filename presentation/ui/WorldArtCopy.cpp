/*
 * Clones an object under a shared inactive parent, recolours the clone, hands it to the art and
 * only then starts its loads, each of which marks the art dirty when it finishes.
 */
#include "presentation/ui/WorldArtCopy.h"

#include "core/util/AddressableBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIWorldArt.h"

namespace flipride {

namespace {

// The copies wait here: an inactive parent keeps them (and what they hold)
// asleep through scene loads.
engine::Transform* Shelf() {
  // Shared by all calls; a new shelf is made whenever the reference no longer yields an object.
  static engine::Ref<engine::GameObject> shelf;
  if (engine::GameObject* go = shelf.Get()) return go->transform();
  engine::GameObject* go = engine::GameObject::Create("WorldArtShelf");
  go->SetActive(false);
  engine::Object::DontDestroyOnLoad(go);
  shelf = go;
  return go->transform();
}

}  // namespace

engine::GameObject* ShowInWorldArt(engine::UIWorldArt& art, const engine::GameObject& original,
                                   engine::Material* color) {
  // Created directly under the inactive shelf, so the copy is at no moment active in the scene.
  engine::GameObject* copy = engine::Instantiate(original, Shelf(), false);
  if (color) {
    for (engine::Renderer* r : copy->GetComponentsInChildren<engine::Renderer>(true)) r->SetSharedMaterial(color);
  }
  art.SetSource(copy, true);
  engine::Ref<engine::UIWorldArt> shown = &art;
  for (ZK::AddressableBase* a : copy->GetComponentsInChildren<ZK::AddressableBase>(true)) {
    // The callback holds a reference instead of a bare pointer, since a load may finish after the
    // art is gone; it then does nothing.
    a->Load([shown] {
      if (engine::UIWorldArt* target = shown.Get()) target->SetDirty();
    });
  }
  return copy;
}

}  // namespace flipride
