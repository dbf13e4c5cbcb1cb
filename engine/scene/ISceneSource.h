#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

enum class SceneBuildStatus { InProgress, Done, Failed };

// Builds one scene's objects, possibly over several frames. Objects it
// creates (GameObject::Create without a scene) go into the scene being built
// and stay unawakened until the load activates the scene.
class ISceneBuilder {
 public:
  virtual ~ISceneBuilder() = default;
  // Does the next piece of work. `progress` (0..1) is how much of the build
  // is done; on Failed, `error` says what was wrong.
  virtual SceneBuildStatus Step(Scene scene, float& progress, std::string& error) = 0;
};

// Where scenes come from: the scene files of the assets, or code in tests.
class ISceneSource {
 public:
  virtual ~ISceneSource() = default;
  virtual bool HasScene(std::string_view name) const = 0;
  // Position in the build list, -1 when the scene has none.
  virtual int GetBuildIndex(std::string_view /*name*/) const { return -1; }
  // Name of the scene at a build index, empty when there is none.
  virtual std::string GetSceneName(int /*buildIndex*/) const { return {}; }
  virtual std::unique_ptr<ISceneBuilder> BeginBuild(std::string_view name) = 0;
};

}  // namespace engine
