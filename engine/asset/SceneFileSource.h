#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ISceneSource.h"

namespace engine {

class AssetDatabase;
class SceneFileBuilder;
class TypeRegistry;

// Scenes built from assets/scenes/<Name>.json over several frames:
//   { "objects": [ ...objects as ObjectTreeBuilder describes... ] }
// Component fields may name assets of the database (by name) and objects or
// components of the same file ({"ref": "id"}). A file with any error fails
// the load; each error is logged as "file: field.path: message".
class SceneFileSource : public ISceneSource {
 public:
  // Build indices: the names in buildOrder first (in that order), then every
  // other scene file by name. A build-order name without a file, and a folder
  // that cannot be listed, are reported by CheckBuildOrder.
  SceneFileSource(std::filesystem::path folder, const AssetDatabase& assets, std::vector<std::string> buildOrder = {});

  bool HasScene(std::string_view name) const override;
  int GetBuildIndex(std::string_view name) const override;
  std::string GetSceneName(int buildIndex) const override;
  std::unique_ptr<ISceneBuilder> BeginBuild(std::string_view name) override;

  const std::vector<std::string>& sceneNames() const { return names_; }

  // The first fault of the scenes in the build order, as one line naming the
  // file and, where there is one, the field path: a missing file, or one that
  // would fail to load. Empty when every one would load. Each file is read
  // and built once, as templates destroyed right after, so nothing of it
  // stays and no component wakes.
  std::string CheckBuildOrder() const;

  // Objects created per frame while a scene is built.
  void SetObjectsPerStep(int count) { objectsPerStep_ = count < 1 ? 1 : count; }

 private:
  std::string ShownFile(std::string_view name) const;
  std::unique_ptr<SceneFileBuilder> MakeBuilder(std::string_view name) const;

  std::filesystem::path folder_;
  std::string shownFolder_;
  const AssetDatabase* assets_;
  std::vector<std::string> names_;
  std::string listError_;             // why the folder could not be listed
  std::vector<std::string> missing_;  // named in the build order, without a file
  int buildOrderCount_ = 0;           // the first names_ are the build order's
  int objectsPerStep_ = 64;
};

}  // namespace engine
