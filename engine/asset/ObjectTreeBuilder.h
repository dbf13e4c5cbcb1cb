#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset/JsonFieldReader.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Builds GameObjects from their JSON description, a few at a time, for scene
// files and prefabs. One object is
//
//   { "name": "Camera", "id": "cam", "active": true, "layer": 0, "tag": "MainCamera",
//     "position": [0, 0, -10], "rotation": 0, "scale": [1, 1, 1],
//     "components": [ { "type": "CameraRig", "id": "rig", "enabled": true,
//                       "target": {"ref": "player"}, "settings": "CameraSettings" } ],
//     "children": [ ... ] }
//
// Every key is optional. Transform values are local; "rotation" is the z
// angle in degrees; "scale" may be one number. Ids name objects and
// components for {"ref": "id"} references within the same file (an object
// id also serves a component field: the object's component of that type).
class ObjectTreeBuilder {
 public:
  enum class Target { Scene, Templates };

  // `roots` are the top-level object descriptions, `path` their field path
  // ("objects" for a scene file: objects[0].children[1]...).
  ObjectTreeBuilder(JsonReadContext& ctx, std::vector<JsonValue> roots, std::vector<std::string> rootPaths,
                    Target target, Scene scene = Scene());

  // Builds up to `budget` more objects (with their components); true once
  // every object exists.
  bool Build(int budget);
  bool done() const { return stack_.empty(); }
  int builtCount() const { return built_; }
  int totalCount() const { return total_; }

  // Points {"ref": id} references at the objects and components built here;
  // unknown ids and targets of the wrong type are errors in the context.
  void ResolveLocalRefs();

  const std::vector<GameObject*>& roots() const { return builtRoots_; }

  // Removes everything built so far (a failed build).
  void DestroyBuilt();

 private:
  struct Pending {
    JsonValue node;
    GameObject* parent;
    std::string path;
  };

  void BuildOne(const Pending& item);
  void ReadObjectState(GameObject& go, JsonValue j, const std::string& path);
  void ReadTransform(Transform& transform, JsonValue j, const std::string& path);
  void ReadComponents(GameObject& go, JsonValue j, const std::string& path);
  void PushChildren(GameObject* go, JsonValue j, const std::string& path);
  // The array under `key`; empty when absent, and with an error at `path`
  // when it is no array.
  std::optional<JsonValue> FindArray(JsonValue j, std::string_view key, const std::string& path);
  void ReadComponent(GameObject& go, JsonValue j, const std::string& path);
  void RegisterId(JsonValue j, const std::string& path, Object* object);
  static int Count(JsonValue node);

  JsonReadContext& ctx_;
  Target target_;
  Scene scene_;
  std::vector<Pending> stack_;
  std::vector<GameObject*> builtRoots_;
  std::unordered_map<std::string, Object*> ids_;
  int built_ = 0;
  int total_ = 0;
};

}  // namespace engine
