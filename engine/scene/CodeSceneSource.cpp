/*
 * Keeps the build functions in a list whose positions are the build indices and finds them by a
 * linear search on the name; a build wraps the function in a builder that finishes in one step.
 */
#include "engine/scene/CodeSceneSource.h"

namespace engine {

namespace {

class OneStepBuilder : public ISceneBuilder {
 public:
  explicit OneStepBuilder(CodeSceneSource::BuildFn fn) : fn_(std::move(fn)) {}
  SceneBuildStatus Step(Scene scene, float& progress, std::string& /*error*/) override {
    if (fn_) fn_(scene);
    progress = 1.0f;
    return SceneBuildStatus::Done;
  }

 private:
  CodeSceneSource::BuildFn fn_;
};

}  // namespace

void CodeSceneSource::Add(std::string name, BuildFn build) {
  for (auto& [n, fn] : scenes_) {
    if (n == name) {
      // Replacing in place keeps the index: adding A, B and A again leaves A at 0 and B at 1.
      fn = std::move(build);
      return;
    }
  }
  scenes_.emplace_back(std::move(name), std::move(build));
}

bool CodeSceneSource::HasScene(std::string_view name) const { return GetBuildIndex(name) >= 0; }

int CodeSceneSource::GetBuildIndex(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].first == name) return static_cast<int>(i);
  }
  return -1;
}

std::string CodeSceneSource::GetSceneName(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) return {};
  return scenes_[buildIndex].first;
}

std::unique_ptr<ISceneBuilder> CodeSceneSource::BeginBuild(std::string_view name) {
  int index = GetBuildIndex(name);
  if (index < 0) return nullptr;
  // The builder gets its own copy of the function, so replacing the scene later does not change
  // this build.
  return std::make_unique<OneStepBuilder>(scenes_[index].second);
}

}  // namespace engine
