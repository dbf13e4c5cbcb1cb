#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ISceneSource.h"

namespace engine {

// Scenes built by code: each name maps to a function that creates the
// scene's objects in one step. Build indices follow the order of Add.
class CodeSceneSource : public ISceneSource {
 public:
  using BuildFn = std::function<void(Scene)>;

  void Add(std::string name, BuildFn build);

  bool HasScene(std::string_view name) const override;
  int GetBuildIndex(std::string_view name) const override;
  std::string GetSceneName(int buildIndex) const override;
  std::unique_ptr<ISceneBuilder> BeginBuild(std::string_view name) override;

 private:
  std::vector<std::pair<std::string, BuildFn>> scenes_;
};

}  // namespace engine
