#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class JsonReadContext;
class JsonValue;

// An object tree kept as a template (never active, in no scene) for
// Instantiate: chunks, pooled pickups, popup templates. Its file is
//   { "type": "Prefab", "name": "Coin", "root": { ...one object as in a scene file... } }
// Fields naming it by asset name get the template root: a Ref<GameObject>,
// or a Ref<SomeComponent> for that component on the root.
//
// The template is an engine object: an Engine::Reset destroys it, after which
// root() is null (the program has one engine for its whole run).
class Prefab : public Asset {
 public:
  GameObject* root() const { return root_.Get(); }

  template <class V>
  void Fields(V&) {}

 private:
  friend class AssetDatabase;

  // Builds the template from the file's "root"; errors go to ctx.
  void ReadDefinition(JsonReadContext& ctx, JsonValue doc);
  void DropTemplate();

  Ref<GameObject> root_;
};

}  // namespace engine
