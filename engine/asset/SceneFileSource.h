#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ISceneSource.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

// Scenes built from assets/scenes/<Name>.json over several frames:
//   { "objects": [ ...objects as ObjectTreeBuilder describes... ] }
// Component fields may name assets of the database (by name) and objects or
// components of the same file ({"ref": "id"}). A file with any error fails
// the load; each error is logged as "file: field.path: message".
class SceneFileSource : public ISceneSource {
 public:
  // Build indices: the names in buildOrder first (in that order), then every
  // other scene file by name.
  SceneFileSource(std::filesystem::path folder, const AssetDatabase& assets, std::vector<std::string> buildOrder = {});

  bool HasScene(std::string_view name) const override;
  int GetBuildIndex(std::string_view name) const override;
  std::string GetSceneName(int buildIndex) const override;
  std::unique_ptr<ISceneBuilder> BeginBuild(std::string_view name) override;

  const std::vector<std::string>& sceneNames() const { return names_; }

  // Objects created per frame while a scene is built.
  void SetObjectsPerStep(int count) { objectsPerStep_ = count < 1 ? 1 : count; }

 private:
  std::filesystem::path folder_;
  std::string shownFolder_;
  const AssetDatabase* assets_;
  std::vector<std::string> names_;
  int objectsPerStep_ = 64;
};

}  // namespace engine
